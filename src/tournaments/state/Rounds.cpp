// The clients move a tournament on themselves. Each writes "status" against the version that it read, so that of all
// who try, one succeeds; the others learn of the change with their next read.
#include <cmath>

#include "platform/backend/Backend.h"
#include "tournaments/ladder/Ladder.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

/// Seconds. A clock that was rebuilt after a pause is trusted only this far.
constexpr double OverdueAfterPause = 420;

// The gap is a grace period past the end: with a gap of, say, 5 seconds, a round that ends at 1000
// has expired once the clock is beyond 1005.
bool HasExpired(double clock, double roundEndTime) { return roundEndTime < clock - Memory::tournamentRoundTimerGap; }

// The version must belong to the read from which status was built, or a change made in between
// could be overwritten.
void WriteStatus(const Backend::GroupObjects& read, const Json& status) {
    Backend::SetGroupObject(read.group, read.version, "status", status);
}

}  // namespace

void AdvanceRoundIfDue(const SeriesState& series, const Backend::GroupObjects& group,
                       const std::string& tournamentName) {
    const int round = series.roundNumber;
    // A round change sets the delay to 2 and later reads count it down, so nothing is written
    // until the second read after the change.
    if (!IsRacedRound(round) || series.roundChangeDelay > 0) return;
    const Json& status = Member(group.objects, "status");
    const double clock = series.serverTimeTracked;
    const auto end = static_cast<double>(series.roundEndTime);
    const auto entrantsIn = [&](int number) { return static_cast<int>(series.roundPlacements[number - 1].size()); };

    // The ladder has a list for the next round once somebody has won in this one, and its size
    // serves as the number of completed races. The test also keeps entrantsIn(round + 1) within
    // the ladder.
    if (std::ssize(series.roundPlacements) > round) {
        Memory::AdvanceRound(round, entrantsIn(round + 1), entrantsIn(round), group, status, clock, end,
                             tournamentName);
    } else if (HasExpired(clock, end)) {
        Memory::IncrementRound(group, status, clock, end, "Time Expired", round, tournamentName);
    }
    if (end < clock + Memory::roundEndWarningTimeRemaining)
        Memory::UpdateRoundEndWarning(group, status, round, tournamentName);
}

void TournamentMemory::AdvanceRound(int roundNumber, int completedRaces, int playersInRound,
                                    const Backend::GroupObjects& result, const Json& status, double serverTimeTracked,
                                    double roundEndTime, const std::string& tournamentName) {
    const auto advance = [&](const char* reason) {
        IncrementRound(result, status, serverTimeTracked, roundEndTime, reason, roundNumber, tournamentName);
    };
    // A finished race sends one player on, so a full next round leaves nothing to wait for.
    if (completedRaces == SlotsInRound(roundNumber + 1)) return advance("Completed max races");
    // As many have moved on as were in the round, as when a single entrant advances without an
    // opponent.
    if (completedRaces == playersInRound) return advance("Completed players races");
    if (HasExpired(serverTimeTracked, roundEndTime)) advance("Time Expired with at least one race completed");
}

void TournamentMemory::IncrementRound(const Backend::GroupObjects& result, const Json& status, double serverTimeTracked,
                                      double roundEndTime, const std::string& reason, int expectedCurrentRound,
                                      const std::string& tournamentName) {
    // While the clock is a rebuilt one, the round must be at least 420 seconds overdue: at a clock
    // of 1000 an end of 600 is refused and one of 580 goes on.
    if (resetTournamentTimes && roundEndTime > serverTimeTracked - OverdueAfterPause) return;
    // The round may be stored as text or as a number; one that cannot be read matches nothing, and
    // the status stays.
    if (WholeNumberOf(Member(status, "rd")) != expectedCurrentRound) return;

    // Starting from a copy keeps the other members, among them "w", which then still names an
    // earlier round.
    Json next = status;
    next["rd"] = expectedCurrentRound + 1;
    // The new end counts from the present clock and not from the old end, so a late change does
    // not shorten the next round.
    next["rt"] = std::llrint(serverTimeTracked + GetRoundCooldownTime(expectedCurrentRound + 1));
    WriteStatus(result, next);
    Backend::WriteEvent(
        "incrementing_round",
        {{"status", next}, {"timer", roundEndTime - serverTimeTracked}, {"reason", reason}, {"name", tournamentName}});
}

void TournamentMemory::UpdateRoundEndWarning(const Backend::GroupObjects& result, const Json& status,
                                             int expectedCurrentRound, const std::string& tournamentName) {
    const bool isFirst = !status.contains("w");
    // The key is known to exist by the time status["w"] is read, which a const Json requires. With
    // 1 stored and round 2 running, a warning is written; with 2 stored, or something unreadable,
    // it counts as given.
    if (!isFirst && WholeNumberOf(status["w"]).value_or(expectedCurrentRound) >= expectedCurrentRound) return;

    Json warned = status;
    warned["w"] = expectedCurrentRound;
    WriteStatus(result, warned);
    // The first warning of a tournament adds the member without sending an event.
    if (!isFirst) Backend::WriteEvent("round_end_warning", {{"name", tournamentName}, {"round", expectedCurrentRound}});
}

}  // namespace kestrune
