#pragma once

#include <array>

#include "server/Config.h"
#include "server/storage/Storage.h"

namespace kestrune::Server {

inline constexpr int LadderSize = 16;
/// A competitor's result holds his seed in these bits, and his wins and his exit in the others.
inline constexpr int SeedBits = 0xFF;

struct RacingClass {
    std::string_view key;
    std::string_view pointsBoard;
    std::string_view paidFlag;  ///< of its series, the left or the right

    std::string QualifyingBoard() const { return std::string(key) + "Qualifying"; }
    std::string RaceBoard() const { return std::string(key) + "Race"; }
};

/// In the order of their qualifying ids, 1-10. Each of the left series runs beside the class five places on.
inline constexpr std::array<RacingClass, 10> RacingClasses{{
    {"Bracket", "BracketPoints", "LeftPaid"},
    {"Index", "IndexPoints", "LeftPaid"},
    {"x275", "x275Points", "LeftPaid"},
    {"NX", "NitrousXPoints", "LeftPaid"},
    {"US", "USPoints", "LeftPaid"},
    {"NT", "NTPoints", "RightPaid"},
    {"ODR", "ODRPoints", "RightPaid"},
    {"OPM", "OPMPoints", "RightPaid"},
    {"IPM", "IPMPoints", "RightPaid"},
    {"RvW", "RvWPoints", "RightPaid"},
}};

/// In the order of an hour. The numbers are stored.
enum class Phase { Qualifying, QualifyingFinished, Race, None, Off };

/// Where the official tournament stands.
struct Stage {
    std::int64_t hour = 0;  ///< since 1970
    std::string prefix;     ///< the keys of its classes, such as "IndexODR"; empty when nothing runs
    Phase phase = Phase::None;

    bool operator==(const Stage&) const = default;

    /// The title data's "TournamentStatus".
    std::string Status() const;
    std::vector<const RacingClass*> Classes() const;
    bool Includes(const RacingClass& racingClass) const;
};

Stage ScheduledStage(const Config& config, Seconds now);

/// The stage that a status stands for, in the hour of `current`.
std::optional<Stage> ParseStage(std::string_view status, const Stage& current);

}  // namespace kestrune::Server
