// The input is a message of the room service to the game. Other players chose every room name and property in it:
// whatever they hold, reading a room, describing it in the join list and taking over its words never fails.
#include <cstdlib>

#include "online/lobbies/Grudge.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Log.h"
#include "platform/rooms/wire/Messages.h"
#include "platform/text/RichText.h"

using namespace kestrune;
using namespace kestrune::RoomWire;

namespace {

void ReadAsTheLobbyDoes(const Room& room) {
    RoomList::ExtractLobbyViewableRoomParameters(room.properties, {});
    const std::optional<ListedRace> race = ListedRace::Read(room);
    if (!race) return;
    RoomList::GenerateRoomName(*race);
    RoomList::RowStyle(*race);
    RoomList::CheckRoomRequirements(RoomList::CreateJoinRoomParameters(*race));
    if (race->IsCustomTournamentRace()) RoomList::GenerateCustomTournamentRaceRoomName(*race);
    if (race->grudge) {
        Grudge::Describe(race->grudge->SetupWithoutPin());
        // A host's name is shown as it stands, never read as tags.
        if (StripTags(EscapeTags(race->grudge->host)) != race->grudge->host) std::abort();
    }
    if (race->wager < 0) std::abort();
}

void ReadRooms(const Notice& notice) {
    if (const auto* update = std::get_if<LobbyUpdate>(&notice))
        for (const Room& room : update->changed) ReadAsTheLobbyDoes(room);
    if (const auto* entered = std::get_if<Entered>(&notice)) ReadAsTheLobbyDoes(entered->room);
    if (const auto* changed = std::get_if<RoomChanged>(&notice)) {
        Room room;
        Apply(changed->change, room);
        ReadAsTheLobbyDoes(room);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetSink([](Log::Level, std::string_view) {});
    if (const auto notice = DecodeNotice(PacketView(data, size))) ReadRooms(*notice);
    // A name on its own, as the grudge lobby reads it.
    if (const auto name = Grudge::RoomName::Parse(std::string_view(reinterpret_cast<const char*>(data), size)))
        Grudge::Describe(name->setup);
    return 0;
}
