#pragma once

#include <optional>

#include "online/rooms/LobbyViewableParameters.h"
#include "online/rooms/LobbyViewableRestrictions.h"
#include "platform/rooms/wire/Room.h"

namespace kestrune {

/// Describes a race room. It is a value: a copy is its duplicate.
struct RaceRoomParameters {
    /// The player's name and two random digits, which the room list hides.
    static std::string DefaultRoomName();

    LobbyViewableParameters lobbyOptions;
    LobbyViewableRestrictions restrictions;
    int Wager = 0;  ///< or a custom tournament's entry fee; `restrictions` has the currency
    std::string RoomName = DefaultRoomName();
    std::string TeamTag;  ///< the creator's
    bool ReplayRace = false;
    int MaxPlayers = 2;
};

/// A room's "O" and "R" words. Empty when the key is missing or holds no integer.
std::optional<LobbyViewableParameters> LobbyOptionsOf(const RoomProperties& properties);
std::optional<LobbyViewableRestrictions> LobbyRestrictionsOf(const RoomProperties& properties);

/// The "O" word of the room that the player is in.
std::optional<LobbyViewableParameters> CurrentLobbyOptions();

/// For a run alone: one seat and no properties.
RoomOptions GetStandardRoomOptions();
/// The older property set, which qualifying rooms still carry.
RoomOptions GetStandardRoomOptions(int maxPlayers, int wager, const std::string& pin, bool steelBodyOnly);
RoomOptions GetStandardRoomOptions(const RaceRoomParameters& parameters);

}  // namespace kestrune
