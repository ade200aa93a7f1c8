#pragma once

#include <array>

namespace kestrune {

/// A career class's cash prizes, by rounds won: none, then one to three before a loss, then the whole ladder.
using CareerPrizeList = std::array<int, 5>;

/// By `Header::ClassIndex` - 1.
inline constexpr std::array<CareerPrizeList, 6> CareerPrizes{{
    {0, 75, 150, 500, 1000},
    {0, 150, 400, 750, 1500},
    {0, 250, 750, 1500, 2500},
    {0, 750, 1500, 2500, 5000},
    {0, 1000, 2500, 5000, 10000},
    {0, 2500, 5000, 10000, 20000},
}};

/// 0 outside the table.
constexpr int CareerPrize(int classIndex, int roundsWon) {
    const bool listed = classIndex >= 1 && classIndex <= 6 && roundsWon >= 0 && roundsWon <= 4;
    return listed ? CareerPrizes[classIndex - 1][roundsWon] : 0;
}

}  // namespace kestrune
