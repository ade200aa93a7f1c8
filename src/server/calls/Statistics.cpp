#include "server/calls/Statistics.h"

#include <algorithm>

#include "server/tournaments/Official.h"

namespace kestrune::Server {
namespace {

constexpr int MaxRows = 100;
constexpr int SpotAttemptsPerDay = 3;

/// What a board keeps when the caller, who holds `held`, sends a value. Nothing if it takes none from him.
std::optional<int> Aggregate(Call& call, const std::string& board, std::optional<int> held, int sent) {
    const int best = std::max(held.value_or(sent), sent);
    if (board == ListBoard) return best;
    for (const RacingClass& racingClass : RacingClasses) {
        if (board == racingClass.pointsBoard) return sent;
        if (board == racingClass.QualifyingBoard() && TakesQualifyingScore(call, racingClass)) return best;
        if (board == racingClass.RaceBoard() && held && IsRacing(call, racingClass)) return *held | (sent & ~SeedBits);
    }
    return std::nullopt;
}

/// A value that is dropped still succeeds, or the game would send it again and again.
Json UpdateStatistics(Call& call, const Json& arguments) {
    const Json& statistics = Member(arguments, "statistics");
    if (!statistics.is_array()) throw BadField("statistics");
    for (const Json& statistic : statistics) {
        const std::string board = Field<std::string>(statistic, "name");
        const std::optional<int> held = call.storage.Score(board, call.player);
        const std::optional<int> kept = Aggregate(call, board, held, Field<int>(statistic, "value"));
        if (kept && kept != held) call.storage.SetScore(board, call.player, *kept);
    }
    return {};
}

int RowCount(const Json& arguments) { return std::clamp(Field<int>(arguments, "count"), 0, MaxRows); }

Json GetLeaderboard(Call& call, const Json& arguments) {
    const int start = Field<int>(arguments, "start");
    if (start < 0) throw BadField("start");
    return call.storage.Scores(Field<std::string>(arguments, "name"), start, RowCount(arguments));
}

Json GetLeaderboardAroundPlayer(Call& call, const Json& arguments) {
    const std::string board = Field<std::string>(arguments, "name");
    const int count = RowCount(arguments);
    const std::optional<int> position = call.storage.Position(board, call.player);
    if (!position) return Leaderboard{};

    const int start = std::max(*position - count / 2, 0);
    const Leaderboard rows = call.storage.Scores(board, start, count);
    // At the foot of the board the window moves up, so that it stays full.
    const int missing = std::min(count - static_cast<int>(rows.size()), start);
    return missing > 0 ? call.storage.Scores(board, start - missing, count) : rows;
}

constexpr Route Routes[] = {
    {"UpdateStatistics", UpdateStatistics},
    {"GetLeaderboard", GetLeaderboard},
    {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
};

}  // namespace

std::span<const Route> StatisticsRoutes() { return Routes; }

Json CheckCanRaceForSpot(Call& call, const Json&) {
    // A number, because the game takes anything but "0" for consent.
    return call.storage.GetNumber(call.Own(Shelf::SpotAttempts), "made") < SpotAttemptsPerDay ? 1 : 0;
}

Json RacedForSpot(Call& call, const Json&) {
    const Shelf attempts = call.Own(Shelf::SpotAttempts);
    call.storage.SetNumber(attempts, "made", call.storage.GetNumber(attempts, "made") + 1);
    return {};
}

}  // namespace kestrune::Server
