/*
 * Picks between the main menu's left and right variables, and applies a status read to an official
 * series. The getters return references that callers also write through; whatever is not left
 * counts as right, so custom must not be passed.
 */
#include "tournaments/state/OfficialSeries.h"

#include "mainmenu/MainMenu.h"
#include "race/scene/Dashboard.h"
#include "tournaments/state/Schedule.h"
#include "tournaments/state/Series.h"

namespace kestrune {

bool& IsCompetitor(TournamentSeries series) {
    return series == TournamentSeries::left ? MainMenu::isLeftTournamentCompetitor
                                            : MainMenu::isRightTournamentCompetitor;
}

std::optional<Backend::GroupObjects>& TournamentGroup(TournamentSeries series) {
    return series == TournamentSeries::left ? MainMenu::leftTournamentGroup : MainMenu::rightTournamentGroup;
}

void TournamentMemory::UpdateOfficialTournamentState(TournamentSeries series, const Json& status,
                                                     const Backend::GroupObjects& response, bool isCompetitor) {
    // A status whose round cannot be taken changes nothing below. The round comes first because
    // the prize and the warning are both judged by it.
    if (!TakeRound(Series(series), status)) return;
    ClaimPrize(series, [series](int place) {
        if (const TournamentClass* entry = RacingClass(RaceStatus, series))
            Dashboard::RacePayout(entry->RaceScreen(), place);
    });
    TakeRoundEndWarning(series, status);
    IsCompetitor(series) = isCompetitor;
    TournamentGroup(series) = response;
}

}  // namespace kestrune
