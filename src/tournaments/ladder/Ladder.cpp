/*
 * Rebuilds the ladder from the entrants' statistics: the seed gives the first slot, and each round
 * won carries the name into the next. Place handles one entrant at a time and settles clashes as
 * they appear, while OpponentOf and RoundsPlaced read the result. No state is kept between calls,
 * so the same entrants in the same order give the same ladder.
 */
#include "tournaments/ladder/Ladder.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace kestrune {
namespace {

// Rounds are added only when someone reaches them, so the size tells how far the ladder has come.
std::map<int, std::string>& SlotsOf(RoundPlacements& placements, int round) {
    if (std::ssize(placements) < round) placements.resize(round);
    return placements[round - 1];
}

// Seed 14 starts in slot 3 and, winning every round, stands in slots 3, 3, 2 and 1 of rounds 2 to
// 5.
void Place(Ladder& ladder, const Entrant& entrant, std::span<const Entrant> entrants, std::string_view opponent) {
    const int seed = entrant.stat.Seed();
    int slot = FirstSlot(seed);
    if (seed < 1 || seed > LadderSeats || !SlotsOf(ladder.placements, 1).emplace(slot, entrant.name).second) return;
    if (entrant.isPlayer) ladder.positions.push_back(slot);

    // Stops at the first round not won, so a later win after a gap does not count.
    for (int round = 1; round <= FinalRound && entrant.stat.HasWon(round); ++round) {
        slot = WinnersSlot(round, slot);
        const auto [seat, wasFree] = SlotsOf(ladder.placements, round + 1).emplace(slot, entrant.name);
        if (!wasFree) Log::Warning("{} also claims to have won: R{} -- {}", opponent, round, seat->second);

        if (wasFree || FindOpponentsStat(entrants, seat->second).Seed() < seed) {
            seat->second = entrant.name;
            if (entrant.isPlayer) ladder.positions.push_back(slot);
        } else if (entrant.isPlayer && std::ssize(ladder.positions) >= round) {
            // A player whose win of `round` is taken by a better seed no longer holds that round either. Each round
            // adds one slot at most, so the slot dropped, that of `round`, is the last in the list.
            ladder.positions.erase(ladder.positions.begin() + (round - 1));
        }
    }
}

}  // namespace

Ladder DetermineRoundPlacements(std::span<const Entrant> entrants, std::string_view opponent) {
    Ladder ladder;
    for (const Entrant& entrant : entrants) Place(ladder, entrant, entrants, opponent);
    return ladder;
}

Ladder DetermineCustomRoundPlacements(std::span<const Entrant> entrants) {
    return DetermineRoundPlacements(entrants, "Custom opponent");
}

TournamentStatistic FindOpponentsStat(std::span<const Entrant> entrants, std::string_view name) {
    const auto found = std::ranges::find(entrants, name, &Entrant::name);
    return found == entrants.end() ? TournamentStatistic{} : found->stat;
}

// The champion's round is excluded because its only slot would be its own opponent: 1 + 1 - 1 = 1.
const std::string* OpponentOf(const RoundPlacements& placements, int round, int slot) {
    if (!IsRacedRound(round) || std::ssize(placements) < round) return nullptr;
    const auto& slots = placements[round - 1];
    const auto opponent = slots.find(OpponentSlot(round, slot));
    return opponent == slots.end() ? nullptr : &opponent->second;
}

int RoundsPlaced(const RoundPlacements& placements, std::initializer_list<std::string_view> names) {
    return static_cast<int>(std::ranges::count_if(placements, [&](const auto& slots) {
        return std::ranges::any_of(slots, [&](const auto& seat) { return IsOneOf(seat.second, names); });
    }));
}

}  // namespace kestrune
