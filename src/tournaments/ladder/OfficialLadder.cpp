/*
 * Turns a race board's rows into a ladder, judges the player's own standing in it and keeps the
 * series' round number current. TakeRaceBoard drives the rest: it has the ladder built and judged,
 * stores the results in the shared SeriesState, saves a verdict if there is one, and then lets the
 * round move. The verdict is therefore measured against the round as it stood before that move.
 */
#include "tournaments/ladder/OfficialLadder.h"

#include "header/Header.h"
#include "race/scene/TournamentClasses.h"
#include "tournaments/ladder/Boards.h"
#include "tournaments/state/OfficialSeries.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

/// For a player who stands in `round` and not yet in the next. Gives the reason for a change to `stat`, if any.
std::string ProcessOfficialByes(TournamentStatistic& stat, int round, const Ladder& ladder,
                                std::span<const Entrant> entrants) {
    // Round 0 with no positions also gets here, so this test has to turn it away before
    // positions.back() reads an empty list.
    if (!IsRacedRound(round)) return {};
    const std::string* opponent = OpponentOf(ladder.placements, round, ladder.positions.back());
    if (!opponent) {
        stat.SetWon(round);
        return "Advanced: Bye round";
    }
    const TournamentStatistic rival = FindOpponentsStat(entrants, *opponent);
    // A rival who has won but is marked eliminated does not knock the player out.
    if (!rival.HasWon(round) || rival.Eliminated()) return {};
    stat.SetEliminated(true);
    return "Eliminated: Opponent already won";
}

std::string Judge(TournamentStatistic& stat, int round, const Ladder& ladder, std::span<const Entrant> entrants) {
    const auto reached = std::ssize(ladder.positions);
    if (reached == round) return ProcessOfficialByes(stat, round, ladder, entrants);
    // Standing in round 1 while the series is in round 2 means elimination. A player already
    // marked gets no reason again, so nothing is saved twice.
    if (reached > round || round >= FinalRound || stat.Eliminated()) return {};
    stat.SetEliminated(true);
    return "Eliminated: Round advanced";
}

void DetermineRoundAdvancement(const TournamentClass& entry) {
    SeriesState& series = Memory::Series(entry.series);
    const std::optional<Backend::GroupObjects>& group = TournamentGroup(entry.series);
    if (!IsCompetitor(entry.series) || !group) {
        UpdateRoundDisplayForSpectators(series.roundPlacements, series.roundNumber);
    } else if (series.roundNumber != 0) {
        AdvanceRoundIfDue(series, *group, std::string(entry.key));
    } else if (series.roundChangeDelay == 0) {
        const bool left = entry.series == TournamentSeries::left;
        Memory::IncrementRound(*group, Member(group->objects, "status"), series.serverTimeTracked,
                               static_cast<double>(series.roundEndTime),
                               left ? "Starting Left Tournament" : "Starting Right Tournament", 0,
                               std::string(entry.key));
    }
}

}  // namespace

OfficialLadder ConstructOfficialTournamentBracketList(const Backend::Leaderboard& rows, const std::string& playerId,
                                                      int currentRound) {
    OfficialLadder result;
    std::vector<Entrant> entrants;
    for (const Backend::LeaderboardRow& row : rows) {
        entrants.push_back({ShownName(row), Memory::ParseTournamentStatistic(row.value), row.playerId == playerId});
        // A copy, so the verdict that Judge writes leaves the entrants as the board gave them.
        if (entrants.back().isPlayer) result.statistic = entrants.back().stat;
    }
    result.ladder = DetermineRoundPlacements(entrants);
    if (result.statistic) result.reason = Judge(*result.statistic, currentRound, result.ladder, entrants);
    return result;
}

void UpdateRoundDisplayForSpectators(const RoundPlacements& placements, int& roundNumber) {
    const auto furthest = static_cast<int>(placements.size());
    // Also keeps back() and the index furthest - 2 below within bounds.
    if (furthest <= 1) {
        roundNumber = 1;
        return;
    }
    const auto arrived = std::ssize(placements.back());
    // Byes can carry a whole short field forward, so matching the previous round's count is
    // enough. Sizes 16, 8, 3 show round 2.
    const bool complete = arrived == SlotsInRound(furthest) || arrived == std::ssize(placements[furthest - 2]);
    roundNumber = complete ? furthest : furthest - 1;
}

void TakeRaceBoard(const TournamentClass& entry, const Backend::Leaderboard& rows) {
    SeriesState& series = Memory::Series(entry.series);
    auto [ladder, statistic, reason] =
        ConstructOfficialTournamentBracketList(rows, Memory::Backend_UID, series.roundNumber);
    series.roundPlacements = std::move(ladder.placements);
    series.roundPosition = std::move(ladder.positions);
    // Only Judge sets a reason, and it runs only with a statistic, so the dereference holds.
    if (!reason.empty())
        Header::SavePlayerTournamentRaceStatsWithTournamentKey(std::string(entry.key), reason, *statistic);
    series.newStatistic = statistic;
    // Comes last because the spectator's round is read from the placements stored above.
    DetermineRoundAdvancement(entry);
}

}  // namespace kestrune
