/*
 * Chooses between the dial-in and delay-box editors by the car, the sub-screen and
 * RaceMenu::PartIndex, and hands the resulting dial-in to a run. Memory::DialIn is the shared
 * value: the index dial overwrites it on each draw, and SetDialIn reads it back.
 */
#include "tournaments/pages/Editors.h"

#include "core/Memory.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Format.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "race/timing/Options.h"
#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {

void DrawDialInIndex(Gui& gui) {
    Memory::DialIn = StartRace::TournamentIndexDialIn;
    DrawPanelNote(gui, 0.39f, DialInCaption);
    // Hundredths in four digits: 6.00 becomes 0600.
    DrawFixedDigits(gui, DigitPlate(PagedPlateY), "DialIn", Format(Memory::DialIn * 100, "0000"));
}

void DrawDelayBox(Gui& gui) {
    if (HasDelayBox()) return DrawDelayBoxCustom(gui, PagedPlateY);
    DrawPanelNote(gui, 0.4f, "... No Dial In ...");
    DrawPanelNote(gui, 0.47f, "... No Delay Box ...");
}

void DrawDialInBox(Gui& gui, float plateY) {
    if (Memory::GetTournamentKey(Memory::GameSubScreen) == "Index") return DrawDialInIndex(gui);
    DrawDialInCustom(gui, plateY);
}

void DrawDelayAndDialInBoxes(Gui& gui, float dialInPlateY) {
    // Without a delay box there are no arrows to make room for, so the caller's plate position is
    // ignored.
    if (!HasDelayBox()) return DrawDialInBox(gui, LonePlateY);
    DrawPageArrows(gui, RaceMenu::PartIndex);
    RaceMenu::PartIndex == 1 ? DrawDialInBox(gui, dialInPlateY) : DrawDelayBoxCustom(gui, PagedPlateY);
}

// When no case applies `dialIn` keeps its value, so the caller must have set it.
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
