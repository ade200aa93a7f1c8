// The waiting grudge races.
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "online/lobbies/Grudge.h"
#include "online/lobbies/Lobbies.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
#include "platform/text/RichText.h"
#include "race/modes/RaceMenu.h"

namespace kestrune {
namespace {

// Both helpers compare raw characters, dashes included. `PinOf` dereferences `race.grudge`, so it
// may only be given races whose room name was parsed as a grudge room.
std::string_view OwnPin() { return Grudge::Pin.Text(Memory::BattleSetup); }
std::string_view PinOf(const ListedRace& race) { return Grudge::Pin.Text(race.grudge->setup); }

// The conditional binds weaker than `||`: with the PIN filter on, only the match counts and full
// rooms stay in the list; without it, "Show All" lets full rooms through and otherwise they are
// dropped.
bool IsListed(const ListedRace& race) {
    return Memory::ShowPinFilterList ? PinOf(race) == OwnPin() : Memory::ShowAllRaces || !race.options.RoomFull();
}

// Under the PIN filter each listed room matches anyway, so the marker would say nothing and is
// left out.
std::string PinMarker(const ListedRace& race) {
    if (Memory::ShowPinFilterList || PinOf(race) == NoPin) return "";
    return PinOf(race) == OwnPin() ? "[PIN OK] " : "[PIN Needed] ";
}

// The word completes a style name, as in "TableRow" + "Gold", so it must match the styles'
// spelling. Gold is tested first and wins over a verified host's blue.
std::string ColorWord(const ListedRace& race) {
    if (race.options.NameColor() == NameColors::godtier) return "Gold";
    return race.grudge->verified ? "Blue" : "";
}

void Join(const ListedRace& race) {
    const Lane lane = Opposite(race.grudge->hostLane);
    // The host's settings have to be in place before `PrepareRace`, which works from
    // `Memory::BattleSetup`.
    Memory::BattleSetup = race.grudge->SetupWithoutPin();
    Grudge::PrepareRace(lane);

    PerLane<std::string> names;
    names[lane] = Memory::UserName;
    names[Opposite(lane)] = race.HostName();
    Memory::LoadingText = race.maxPlayers == 2 ? EscapeTags(names.left + " vs " + names.right) : "Online Grudge Racing";
    Memory::IsHost = false;
    Memory::TimeCheck = 4;

    // The settings and texts above are taken over even when the room is closed or already has a
    // second player; only the entry into the room depends on this test.
    if (!race.open || race.playerCount > 1) return;
    Memory::isSpectating = false;
    StartRace::SaveRoomName(race.name);
    Rooms().SetSceneFollowing(true);
    Rooms().JoinRoom(race.name);
}

/// True when it is tapped.
bool DrawRow(Gui& gui, const ListedRace& race, int row) {
    const Rect whole = RoomList::RowAt(row);
    const std::string host = EscapeTags(race.HostName());
    RoomList::DrawTeamTag(gui, race, row);
    if (race.options.RoomFull()) {
        gui.Label(whole, "TableRowFull", "(Full) " + host);
        return false;
    }

    const std::string& setup = race.grudge->setup;
    const std::string name = PinMarker(race) + host;
    const std::string dimmed = "TableRowFull" + ColorWord(race);
    // The name part keeps its width when the panel moves in, and reaches under the description's left end.
    const float width = ScreenSize().x;
    Rect namePart = whole;
    namePart.width = 0.44f * width;
    const Rect description = RoomList::RowAt(row, 0.28f).Moved(0.39f * width, 0);
    if (!Grudge::HasCarFor(Grudge::TypeOf(setup))) {
        gui.Label(namePart, dimmed, name);
        gui.Label(description, "GrudgeEmpty", Grudge::Describe(setup));
        Rect strike = RoomList::RowAt(row, 0.7f).Moved(0.01f * width, 0.035f * ScreenSize().y);
        strike.height = 0.05f * ScreenSize().y;
        gui.Label(strike, "HorizontalLine");
        return false;
    }
    // A stake equal to the player's cash still passes.
    if (Grudge::StakeOf(setup) > Memory::ModCash) {
        gui.Label(whole, dimmed, name + Tr(" [Not Enough $ Cash]"));
        return false;
    }
    const bool tapped = gui.Button(namePart, "TableRow" + ColorWord(race), name);
    // The button stands before `||` so that it is drawn in every case; with `tapped` first, a tap
    // on the name would skip the description for that frame.
    return gui.Button(description, "GrudgeEmpty", Grudge::Describe(setup)) || tapped;
}

}  // namespace

void ListGrudgeRooms(Gui& gui) {
    std::vector<ListedRace> races = ListedRaces(RoomType::Grudge);
    // Filtering comes before `BeginRows`, so that the count it gets equals the rows drawn below.
    std::erase_if(races, std::not_fn(IsListed));
    const auto list = RoomList::BeginRows(gui, races.size());
    for (int row = 0; const ListedRace& race : races) {
        // `DrawRow` is called before the scroll test, so rows stay visible while the list moves
        // and only the tap is dropped.
        const bool tapped = DrawRow(gui, race, row++) && RaceMenu::TouchScroll < RaceMenu::RestingImpulse;
        if (tapped && RoomList::CheckPin(PinOf(race), OwnPin())) Join(race);
    }
}

}  // namespace kestrune
