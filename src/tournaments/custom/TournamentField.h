#pragma once

#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "tournaments/ladder/Ladder.h"

namespace kestrune {

/// A custom tournament's entrants, as its group lists them. Other clients write "pos", so a list that does not parse
/// counts as empty.
struct TournamentField {
    explicit TournamentField(const Backend::GroupObjects& group);

    std::vector<std::string> players;        ///< the host first
    std::vector<TournamentStatistic> stats;  ///< in the same order

    /// Null unless both lists have that entrant.
    TournamentStatistic* StatOf(const std::string& name);
    std::vector<Entrant> Entrants(const std::string& ownName) const;

    /// Gives `round` to everyone who has no opponent in it. False if they all had it already.
    bool ProcessCustomByes(const RoundPlacements& placements, int round);

    /// The statistics as the object "pos" is written.
    Json Positions() const;
};

}  // namespace kestrune
