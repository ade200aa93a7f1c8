#include "tournaments/Profile.h"

#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "tournaments/ladder/Ladder.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

/// A round that is not the left series' is counted in the right one's.
const SeriesState& OfficialSeriesOfRound(std::string_view mode) {
    const TournamentClass* entry = TournamentClassOf(mode);
    return Memory::Series(entry ? entry->series : TournamentSeries::right);
}

/// The time slips cover the pages. The bracket and index rounds give way to the first slip only.
bool IsUnderTimeSlip(const TournamentClass& entry) {
    if (Memory::GameScreen == "TimeTicket") return true;
    const bool givesWayToFirstOnly = entry.TakesAnyCar() && Options::IsTournamentRound();
    return Memory::GameScreen == "TimeTicketBasicGameScreen" && !givesWayToFirstOnly;
}

}  // namespace

void Profile::OnFrame() {
    if (Memory::GameSubScreen == "Custom Race") return StepCustomLobby();
    if (Options::IsTournamentRound()) StepRoundChangeTime(OfficialSeriesOfRound(Memory::GameSubScreen));
}

void Profile::StepRoundChangeTime(const SeriesState& series) {
    if (IsRacedRound(series.roundNumber)) roundChangeTime = TruncateToInt(SecondsLeftInRound(series));
}

void Profile::OnGui(Gui& gui) {
    RaceScreenGUIStyles::SetStyles(gui);
    gui.SetFontSize("PartsButton", 14);
    if (Memory::GameSubScreen == "Custom Race") return DrawCustomLobby(gui);

    const TournamentClass* entry = TournamentClassOf(Memory::GameSubScreen);
    if (!entry || IsUnderTimeSlip(*entry)) return;
    Options::IsQualifying() ? DrawQualifyingPage(gui, *entry) : DrawRoundPage(gui, *entry);
}

}  // namespace kestrune
