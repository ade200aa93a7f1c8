#pragma once

#include <cstdint>

namespace kestrune {

/// A player's entry in one tournament, packed as the backend's statistic holds it.
struct TournamentStatistic {
    static constexpr int seed_offset = 8;  ///< the wins lie above the seed
    static constexpr std::uint32_t seed_mask = 0xFF;
    static constexpr std::uint32_t wins_mask = 0xFF00;
    static constexpr std::uint32_t elimination_mask = 0x80000000;  ///< so an eliminated entry is negative

    std::int32_t stat = 0;

    constexpr int Seed() const { return stat & seed_mask; }
    /// Bit r - 1 is set when round r was won.
    constexpr int Wins() const { return (stat & wins_mask) >> seed_offset; }
    constexpr bool HasWon(int round) const { return Wins() >> (round - 1) & 1; }
    constexpr bool Eliminated() const { return stat < 0; }
    constexpr void SetSeed(int seed) { Replace(seed_mask, seed); }
    constexpr void SetWins(int wins) { Replace(wins_mask, wins << seed_offset); }
    constexpr void SetWon(int round) { SetWins(Wins() | 1 << (round - 1)); }
    constexpr void SetEliminated(bool eliminated) { Replace(elimination_mask, eliminated ? elimination_mask : 0); }
    bool operator==(const TournamentStatistic&) const = default;

private:
    constexpr void Replace(std::uint32_t mask, std::uint32_t bits) { stat = (stat & ~mask) | (bits & mask); }
};

}  // namespace kestrune
