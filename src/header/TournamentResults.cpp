// What becomes of the player's tournament entry after a round.
#include "core/Memory.h"
#include "header/Header.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"

namespace kestrune {
namespace {

bool NamesSeries(std::string_view race) {
    return Options::IsTournamentRound(race) && !Memory::GetTournamentKey(race).empty();
}

void ChangeEntry(std::string_view race, [[maybe_unused]] std::string_view reason, auto change) {
    std::optional<TournamentStatistic>& entry = SeriesOfRound(race).statistic;
    if (!NamesSeries(race) || !entry) return;
    change(*entry);
    // TODO: publish it with SavePlayerTournamentRaceStats
}

}  // namespace

bool Header::IsTournamentRaceOnTime(bool& isSameRound) {
    isSameRound = true;
    if (!NamesSeries(Memory::GameSubScreen)) return true;
    const SeriesState& series = SeriesOfRound(Memory::GameSubScreen);
    HostRaceCounter = static_cast<float>(series.roundEndTime - series.serverTimeTracked);
    if (series.statistic) isSameRound = series.roundNumber - Memory::NumberOfRoundWins(*series.statistic) < 2;
    return series.roundEndTime == 0 || (isSameRound && HostRaceCounter > -Memory::tournamentRoundTimerGap);
}

void Header::EliminateFromTournament(std::string_view race, std::string_view reason) {
    ChangeEntry(race, reason, [](TournamentStatistic& entry) { entry.SetEliminated(true); });
}

void Header::WonTournamentRound(std::string_view race, int round, std::string_view reason) {
    if (round < 1 || round > 8) return;
    ChangeEntry(race, reason, [round](TournamentStatistic& entry) { entry.SetWins(entry.Wins() | 1 << (round - 1)); });
}

}  // namespace kestrune
