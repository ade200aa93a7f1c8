#pragma once

#include <string>

#include "online/rooms/RaceRoomParameters.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// The screen on which custom tournaments are hosted and joined.
class RaceCustomWarzone : public Component {
public:
    /// The tournament that the player hosts or has joined.
    static inline RaceRoomParameters hostRaceParameters{.RoomName = ""};
    /// The listed tournament that the player is about to join, and its room's name.
    static inline RaceRoomParameters clientRaceParameters{.RoomName = ""};
    static inline std::string customTournamentName;

    /// The player sits in a custom tournament's waiting room or in one of its round rooms.
    static bool IsWaitingForTournamentStart() {
        const auto options = CurrentLobbyOptions();
        return options && options->RoomType() == RoomType::CustomWarzone;
    }
};

}  // namespace kestrune
