/*
 * Draws the career tournament panel and enters its rounds. The sub-screen name carries the
 * tournament's state: while it equals a class key the tournament is on, and when it matches none
 * the panel reports a loss. RoundNumber picks the note and the opponent, and once it passes
 * CareerRounds with the class still found, the panel reports a win.
 */
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"
#include "race/modes/CareerClasses.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RaceCareer.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"
#include "race/timing/Options.h"

namespace kestrune {
namespace {

// Indexed by the round less one, so CareerRounds must not exceed the number of notes.
constexpr const char* RoundNotes[] = {"... First Round ...", "... Second Round ...", "... Semi Finals ...",
                                      "!!! Final Round !!!"};

/// The round about to be raced. A count below the first, which no ladder gives, is taken as the final.
int RoundToRace() { return Memory::RoundNumber >= 1 ? Memory::RoundNumber : CareerRounds; }

/// Null once it is lost.
const CareerClass* CurrentTournament() {
    const auto found = std::ranges::find(CareerClasses, Memory::GameSubScreen, &CareerClass::key);
    return found == std::end(CareerClasses) ? nullptr : found;
}

/// A dial-in editor alone keeps its caption as written; under the page arrows it is translated.
void DrawEditors(Gui& gui, const CareerClass& tournament) {
    constexpr float DialInOnlyPlateY = 0.485f;
    // A class without a delay box gets the dial-in editor whatever Options says; one that offers
    // the box gets it only if Options gives the class a dial-in. When both editors apply,
    // PartIndex selects between them.
    const bool dialIn = !tournament.offersDelayBox || Options::HasDialin(tournament.key);
    if (dialIn && tournament.offersDelayBox && HasDelayBox()) {
        DrawDialEditors(gui, RaceMenu::PartIndex, 1);
    } else if (dialIn) {
        DrawDialInAsWritten(gui, DialInOnlyPlateY);
    } else if (HasDelayBox()) {
        DrawDelayBoxCustom(gui, PagedPlateY);
    }
}

void EnterRound(const CareerClass& tournament, const std::string& opponent) {
    if (!Rooms().IsConnected()) return;
    MenuDriver::DisableCurrentMenus();

    const Lane lane = Random::Int(0, 2) == 1 ? Lane::Right : Lane::Left;
    // Both lanes start with the opponent's name and the player's own lane is then overwritten, so
    // a player on the right is titled opponent first, as the left lane is named first.
    PerLane<std::string> names{opponent, opponent};
    names[lane] = Memory::UserName;
    StartRace::PrepareSoloRun(tournament.track, lane, names.left + " vs " + names.right);
    Memory::CompetitorName = opponent;
    // Clearing both lanes drops any dial left from an earlier race. The player's lane is then
    // filled only in a class with a dial-in, and the opponent's stays at its default.
    Memory::Dial = {};
    if (Options::HasDialin(tournament.key)) Memory::Dial[lane] = Memory::DialIn;
    StartRace::CreateSoloRoom('D', Memory::UserName);
}

}  // namespace

void RaceCareer::DrawLeftPanelTournamentOptions(Gui& gui) {
    gui.Label(AtPanel(0.032f, 0.16f, 0.16f, 0.25f), "Round");
    gui.Label(AtPanel(0.032f, 0.175f, 0.16f, 0.25f), "RoundNumberBig", std::to_string(Memory::RoundNumber));

    const CareerClass* tournament = CurrentTournament();
    if (tournament) DrawEditors(gui, *tournament);

    // A count below one passes this test too; RoundToRace turns it into the final, which keeps the
    // note's index from going negative.
    if (tournament && Memory::RoundNumber <= CareerRounds) {
        DrawPanelNote(gui, 0.555f, RoundNotes[RoundToRace() - 1]);
        if (gui.Button(AtPanel(0.042f, 0.645f, 0.14f, 0.075f), "Button", Tr("ENTER")))
            EnterRound(*tournament, CareerDriver(RoundToRace()));
        return;
    }
    DrawPanelNote(gui, 0.555f, tournament ? "... Winner!!! ..." : "... You Lost ...");
    if (gui.Button(AtPanel(0.032f, 0.645f, 0.16f, 0.075f), "Button", Tr("MAIN MENU"))) {
        MenuDriver::UpdateGameSubScreen("Career");
        // The count is put back here so that the next tournament does not open on the finished
        // one's round.
        Memory::RoundNumber = 1;
    }
}

}  // namespace kestrune
