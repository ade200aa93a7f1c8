// What becomes of the player's tournament entry after a round, and the clock that the round is raced against.
#include "header/Header.h"
#include "header/StatisticsUpload.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "tournaments/ladder/Ladder.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

bool NamesSeries(std::string_view race) {
    return Options::IsTournamentRound(race) && !Memory::GetTournamentKey(race).empty();
}

// The path shared by a win and an elimination. The change is made in the series' own entry, so it
// holds locally even where the save that follows returns early. Without a named series or an
// entry, nothing is changed or saved.
void ChangeEntry(std::string_view race, std::string_view reason, auto change) {
    std::optional<TournamentStatistic>& entry = SeriesOfRound(race).statistic;
    if (!NamesSeries(race) || !entry) return;
    change(*entry);
    Header::SavePlayerTournamentRaceStatsWithTournamentKey(Memory::GetTournamentKey(race), std::string(reason), *entry);
}

/// Without the group's objects the entry stays local, and the next poll writes it.
void SaveCustomTournamentStatistic(const std::string& reason, TournamentStatistic stat) {
    if (Memory::customTournamentData)
        Memory::ProcessCustomTournamentStatistics(*Memory::customTournamentData, reason, stat);
}

}  // namespace

// Besides answering, it refreshes `HostRaceCounter`, except on a screen that names no series,
// where the counter keeps its last value.
bool Header::IsTournamentRaceOnTime(bool& isSameRound) {
    isSameRound = true;
    if (!NamesSeries(Memory::GameSubScreen)) return true;
    const SeriesState& series = SeriesOfRound(Memory::GameSubScreen);
    HostRaceCounter = static_cast<float>(SecondsLeftInRound(series));
    // With 3 rounds won, round 4 gives 1 and is still the player's own; round 5 gives 2, so he has
    // missed one.
    if (series.statistic) isSameRound = series.roundNumber - Memory::NumberOfRoundWins(*series.statistic) < 2;
    // An end time of 0 sets no deadline. Otherwise a gap of 10 would accept a counter of -9 and
    // refuse -10.
    return series.roundEndTime == 0 || (isSameRound && HostRaceCounter > -Memory::tournamentRoundTimerGap);
}

void Header::EliminateFromTournament(std::string_view race, std::string_view reason) {
    ChangeEntry(race, reason, [](TournamentStatistic& entry) { entry.SetEliminated(true); });
}

void Header::WonTournamentRound(std::string_view race, int round, std::string_view reason) {
    // Rounds that are not raced leave the entry alone.
    if (IsRacedRound(round)) ChangeEntry(race, reason, [round](TournamentStatistic& entry) { entry.SetWon(round); });
}

void Header::SavePlayerTournamentRaceStatsWithTournamentKey(const std::string& key, const std::string& reason,
                                                            TournamentStatistic stat) {
    if (!MayTakePartInTournaments()) return;
    if (key == "Custom") return SaveCustomTournamentStatistic(reason, stat);
    Backend::WriteEvent("tournament_stat_update", {{"Tournament", key}, {"Reason", reason}});
    // The ending "Race" matters: by it `StatisticsUpload` knows the results whose older entries it
    // must drop.
    StatisticsUpload::Send({key + "Race", stat.stat}, [key] { Log::Info("{} Race set", key); });
}

/// In the grace after the round's end the message keeps its last text.
void Header::StepRoundClock() {
    bool isSameRound = true;
    // Has to come before the branches, which read the counter and the round flag that it sets.
    const bool onTime = IsTournamentRaceOnTime(isSameRound);
    if (!OnTheClock) {
        TournamentMessage.clear();
    } else if (PreparingRound) {
        TournamentMessage = "Preparing Round...";
    } else if (HostRaceCounter > 0 && isSameRound) {
        TournamentMessage = "You Are On The Clock... " + Format(HostRaceCounter, "0") + " Seconds To Complete Race.";
    } else if (!onTime) {
        TournamentMessage = "Round Lost... Failure To Finish Race.";
        // Taken off the clock at once, so that the next step does not eliminate the player again.
        OnTheClock = false;
        EliminateFromTournament(Memory::GameSubScreen, "Eliminated: Did Not Start");
    }
}

}  // namespace kestrune
