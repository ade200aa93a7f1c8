#pragma once

#include <optional>

#include "platform/backend/wire/Records.h"
#include "tournaments/ladder/Ladder.h"

namespace kestrune {

struct TournamentClass;

/// A class's race board as a ladder, and what it means for the player.
struct OfficialLadder {
    Ladder ladder;
    std::optional<TournamentStatistic> statistic;  ///< the player's, with any verdict applied; empty for a spectator
    std::string reason;                            ///< of a bye or an elimination that is to be saved; else empty
};

OfficialLadder ConstructOfficialTournamentBracketList(const Backend::Leaderboard& rows, const std::string& playerId,
                                                      int currentRound);

/// A spectator reads no status, and tells the round it shows from the shape of the ladder.
void UpdateRoundDisplayForSpectators(const RoundPlacements& placements, int& roundNumber);

/// Rebuilds the ladder of the class's series, saves the player's verdict, and moves the round on if that is due.
void TakeRaceBoard(const TournamentClass& entry, const Backend::Leaderboard& rows);

}  // namespace kestrune
