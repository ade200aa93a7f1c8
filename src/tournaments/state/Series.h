#pragma once

#include <functional>
#include <utility>

#include "core/Memory.h"

// What the status updates of the two official series and of the custom tournament have in common.
namespace kestrune {

/// Only a registered player who is logged in does.
bool MayTakePartInTournaments();

/// A JSON number or its decimal text, as the objects of a tournament's group hold them.
std::optional<std::int64_t> WholeNumberOf(const Json& value);

/// Leaves `field` alone if the key is missing. False if its value is no number that fits.
template <class Number>
bool TakeNumber(const Json& status, const char* key, Number& field) {
    if (!status.contains(key)) return true;
    const std::optional<std::int64_t> number = WholeNumberOf(status[key]);
    if (!number || !std::in_range<Number>(*number)) return false;
    field = static_cast<Number>(*number);
    return true;
}

/// Begins a status update: counts the change delay down, takes "rd" and "rt", and on a round change restarts the
/// series' clock. False if either is no number; the update then ends.
bool TakeRound(SeriesState& series, const Json& status);

/// Remembers "w". A new warning for the current round moves the clock and the join countdown.
void TakeRoundEndWarning(TournamentSeries series, const Json& status);

/// Call on every status read, with the ladder up to date. Once the player is out or the ladder is decided, it asks the
/// backend whether the prize is still owed, and if so calls `pay` with the place reached. `pay` ends with
/// `Memory::TournamentPaid` if it succeeds; otherwise a later read tries again.
void ClaimPrize(TournamentSeries series, std::function<void(int place)> pay);

/// In rounds 1 to 4, and not just after a round change: moves the tournament on if its round is complete or overdue,
/// and writes the warning when its end is near.
void AdvanceRoundIfDue(const SeriesState& series, const Backend::GroupObjects& group,
                       const std::string& tournamentName);

/// Seconds; negative once the round's end has passed.
inline double SecondsLeftInRound(const SeriesState& series) {
    return static_cast<double>(series.roundEndTime) - series.serverTimeTracked;
}

}  // namespace kestrune
