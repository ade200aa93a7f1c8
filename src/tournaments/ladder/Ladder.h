#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TournamentStatistic.h"

// The sixteen-seat ladder. It is stored nowhere: every client builds it from the entrants' statistics.
namespace kestrune {

inline constexpr int LadderSeats = 16;
inline constexpr int SemiFinalRound = 3;
inline constexpr int FinalRound = 4;
inline constexpr int ChampionRound = 5;  ///< holds the winner alone, and is not raced

constexpr bool IsRacedRound(int round) { return round >= 1 && round <= FinalRound; }
constexpr int SlotsInRound(int round) { return LadderSeats >> (round - 1); }
constexpr int OpponentSlot(int round, int slot) { return SlotsInRound(round) + 1 - slot; }
/// Where the winner of that pair stands in the next round. It is also the pair's number.
constexpr int WinnersSlot(int round, int slot) { return std::min(slot, OpponentSlot(round, slot)); }
/// The best seed, 16, has slot 1.
constexpr int FirstSlot(int seed) { return LadderSeats + 1 - seed; }

/// For each round that anyone has reached, from round 1: the names in its occupied slots.
using RoundPlacements = std::vector<std::map<int, std::string>>;
/// The player's slot in each round reached, from round 1.
using RoundPositions = std::vector<int>;

struct Entrant {
    std::string name;
    TournamentStatistic stat;
    bool isPlayer = false;
};

struct Ladder {
    RoundPlacements placements;
    RoundPositions positions;
};

/// Places each entrant in every round that it claims to have reached. Of two claims on one slot the better seed holds,
/// and a warning that begins with `opponent` is logged. A seed that is out of range or already taken is not placed.
Ladder DetermineRoundPlacements(std::span<const Entrant> entrants, std::string_view opponent = "Opponent");

/// The same for a custom tournament's field, whose warnings name the custom opponent.
Ladder DetermineCustomRoundPlacements(std::span<const Entrant> entrants);

/// The statistic of the first entrant of that name.
TournamentStatistic FindOpponentsStat(std::span<const Entrant> entrants, std::string_view name);

/// Who stands opposite `slot`. Null for a bye, and for a round that is not raced or that nobody has reached.
const std::string* OpponentOf(const RoundPlacements& placements, int round, int slot);

/// The number of rounds in which one of `names` stands, which is the place that a prize is paid for.
int RoundsPlaced(const RoundPlacements& placements, std::initializer_list<std::string_view> names);

}  // namespace kestrune
