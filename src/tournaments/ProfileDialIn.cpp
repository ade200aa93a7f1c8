/*
 * Picks the dial-in by the first rule that fits: the player's own where the mode has one, else the
 * index of the current sub-screen; otherwise the argument stays as it was.
 */
#include "core/Memory.h"
#include "online/rooms/StartRace.h"
#include "race/timing/Options.h"
#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {

void Profile::SetDialIn(float& dialIn) {
    if (Options::HasDialin()) {
        dialIn = Memory::DialIn;
    } else if (Memory::GameSubScreen == "Index Race") {
        dialIn = StartRace::TournamentIndexDialIn;
    } else if (Memory::GameSubScreen == "Custom Race") {
        dialIn = SecondsOf(RaceCustomWarzone::hostRaceParameters.restrictions.IndexDialIn());
    }
}

}  // namespace kestrune
