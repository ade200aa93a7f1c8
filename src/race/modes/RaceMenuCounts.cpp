/*
 * Recounts the live races of each mode from the lobby's room list. Every update zeroes the
 * counters and walks the whole list again, so closed rooms drop out by themselves. A room's type
 * comes from its lobby options or, if it carries none, from the first letter of its name.
 */
#include "core/Memory.h"
#include "online/rooms/RaceRoomParameters.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/RaceMenu.h"

namespace kestrune {
namespace {

/// By room type, from `Practice` to `Grudge`.
constexpr std::array RoomCounters{&Memory::TandTCount,   &Memory::ComputerCount, &Memory::LicenseCount,
                                  &Memory::CareerCount,  &Memory::BracketCount,  &Memory::BigWheelRacingCount,
                                  &Memory::HeadsUpCount, &Memory::IndexCount,    &Memory::DragRadial,
                                  &Memory::BattleCount};

/// For a room without "O".
std::optional<RoomType> TypeByLetter(char letter) {
    switch (letter) {
        case 'A':
        case 'X':
        case 'Z': return RoomType::Practice;
        case 'C': return RoomType::LicenseTest;
        case 'D': return RoomType::Career;
        case 'K': return RoomType::Grudge;
        default: return std::nullopt;
    }
}

void ResetNumberOfPlayersInRaces() {
    Memory::RaceCount = Memory::CustomTournamentCount = 0;
    for (int* counter : RoomCounters) *counter = 0;
}

void Count(const Room& room) {
    const auto options = LobbyOptionsOf(room.properties);
    // Options that are present but yield nothing exclude the room, rather than letting its letter
    // decide. The test for an empty name also protects front() below.
    if (room.name.empty() || (!options && room.properties.contains(RoomKeys::RoomOptions))) return;

    ++Memory::RaceCount;
    const std::optional<RoomType> type = options ? options->RoomType() : TypeByLetter(room.name.front());
    if (type == RoomType::CustomWarzone) {
        // Adds players, not rooms: two tournaments with 5 and 8 players count as 13.
        Memory::CustomTournamentCount += room.playerCount;
    } else if (type && *type <= RoomType::Grudge) {
        // The enum value is the index, so RoomCounters must keep the order of RoomType.
        ++*RoomCounters[static_cast<size_t>(*type)];
    }
}

}  // namespace

void RaceMenu::UpdateNumberOfPlayersInRaces() {
    ResetNumberOfPlayersInRaces();
    for (const Room& room : Rooms().RoomList()) Count(room);
}

}  // namespace kestrune
