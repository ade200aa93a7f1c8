/*
 * Draws the career opponent's text for the current round, outside replays and until the race is
 * left or the player's input sets the flag that dismisses it.
 */
#include "race/scene/CompBio.h"

#include "core/Memory.h"
#include "platform/gui/Gui.h"
#include "race/modes/CareerClasses.h"
#include "race/scene/Dashboard.h"
#include "race/scene/DriverInput.h"
#include "race/timing/Options.h"

namespace kestrune {

void CompBio::OnGui(Gui& gui) {
    if (DriverInput::DestroyBio || !Options::IsCareerMode() || Memory::Replay || Dashboard::raceExited) return;
    gui.Use("GUI_Bio", 1);
    gui.Label(At(0.39f, 0.72f, 0.4f, 0.3f), CareerDriver(Memory::RoundNumber));
}

}  // namespace kestrune
