/*
 * Draws the career ladder at random. `RandomizeCareerRounds` lists the opponents in `Round1`,
 * shuffles them, and draws each later round from the one before.
 */
#include "core/memory/RaceMemory.h"

#include "platform/scene/Random.h"

namespace kestrune {
namespace {

/// One winner from each pair. The first place has no pair, and is never drawn.
std::vector<std::string> DrawWinners(const std::vector<std::string>& round, int count) {
    std::vector<std::string> winners;
    // The upper bound is excluded: pair 0 draws from places 1 and 2, pair 6 from 13 and 14. The
    // round must therefore hold at least 2 * count + 1 names.
    for (int pair = 0; pair < count; ++pair) winners.push_back(round[Random::Int(2 * pair + 1, 2 * pair + 3)]);
    return winners;
}

}  // namespace

std::vector<CareerOpponent> RaceMemory::RetrieveAllOpponentNames() {
    std::vector<CareerOpponent> opponents;
    for (size_t i = 0; i < CareerOpponentNames.size(); ++i) opponents.push_back(static_cast<CareerOpponent>(i));
    return opponents;
}

void RaceMemory::InitRoundsAndRenameOpponentsToAccountForSpaces(const std::vector<CareerOpponent>& opponents) {
    Round1.clear();
    for (const CareerOpponent opponent : opponents) Round1.emplace_back(NameOf(opponent));
}

std::vector<std::string>& RaceMemory::RandomizeArray(std::vector<std::string>& names) {
    const int count = static_cast<int>(names.size());
    // Each place swaps with itself or a later one, so a name once placed is not moved again.
    for (int i = 0; i + 1 < count; ++i) names[i].swap(names[Random::Int(i, count)]);
    return names;
}

void RaceMemory::RandomizeCareerRounds() {
    InitRoundsAndRenameOpponentsToAccountForSpaces(RetrieveAllOpponentNames());
    // Seven pairs need 15 names in `Round1`; the 7 winners then make three pairs, and those 3 make
    // one.
    Round2 = DrawWinners(RandomizeArray(Round1), 7);
    Round3 = DrawWinners(Round2, 3);
    Round4 = DrawWinners(Round3, 1).front();
    CalculateRounds = false;
}

}  // namespace kestrune
