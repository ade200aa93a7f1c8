#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The tournament pages.
class Profile : public Component {
public:
    static inline bool isWaitingForTournamentStart = false;  ///< for a custom tournament that the player has entered

    /// Gives the player who joins a round's room the dial-in of the mode, if it has one.
    static void SetDialIn(float& dialIn);
};

}  // namespace kestrune
