#pragma once

#include "online/lobbies/Grudge.h"
#include "online/rooms/RaceRoomParameters.h"

namespace kestrune {

/// A room of the lobby list that carries a race's packed words, checked. Other players wrote all of it.
struct ListedRace {
    /// Empty for a room without "O", and for one whose words, wager or name are not as a game writes them.
    static std::optional<ListedRace> Read(const Room& room);

    std::string name;
    int playerCount = 0;
    bool open = false;
    LobbyViewableParameters options;
    LobbyViewableRestrictions restrictions;
    int wager = 0;  ///< never negative
    std::string teamTag;
    int maxPlayers = 2;
    std::optional<Grudge::RoomName> grudge;  ///< every grudge room has it, and no other

    bool IsCustomTournament() const { return options.RoomType() == RoomType::CustomWarzone; }
    /// One race of a custom tournament's round, as opposed to the room in which its field gathers.
    bool IsCustomTournamentRace() const { return IsCustomTournament() && name.starts_with("Round"); }

    /// The name without the digits that make it unique, and without a grudge race's settings.
    std::string HostName() const;
    /// The name without its last two characters: a host's name for most rooms, and all but two of a grudge room's
    /// random digits for a grudge room.
    std::string NameLessSuffix() const;
    /// A custom tournament's name without its number.
    std::string TournamentName() const;
    /// The digit of a round race's name.
    std::string RoundNumber() const;
};

/// The lobby's well-formed races of one type, oldest first.
std::vector<ListedRace> ListedRaces(RoomType type);

}  // namespace kestrune
