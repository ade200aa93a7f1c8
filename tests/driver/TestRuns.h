#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "driver/RaceEntry.h"

// Whole runs of a given build. Each starts in the menu scene, with a player logged in, and returns there.
namespace kestrune {

class Driver;

struct RunFigures {
    float time = 0;       ///< seconds for the quarter mile
    float mph = 0;        ///< at the finish
    float wheelie = 0;    ///< the greatest pitch, in degrees
    float deepStage = 0;  ///< metres that the car rolled on from lighting the stage beam to where its tree found it
};

/// A pro mod without wheelie bars, of parts that the shops sell.
inline constexpr std::string_view TopLicenseBuild =
    "3120020000022010001000100000075050032970906950200089627421217314512710054450469880603333333324041638";

/// The builds whose runs the quarter-mile benchmark reports, in the order that it drives them.
struct BenchedBuild {
    const char* name;
    std::string_view build;  ///< empty for the current car as it stands
    bool computerDrives;
};
extern const std::array<BenchedBuild, 5> QuarterMileBuilds;

/// Makes it the current car's build.
void FitBuild(std::string_view build, int bodyID = 0);

struct ComputerRace {
    Location track = Location::dragstrip;
    /// Seconds that the player, who never moves, is staged after the computer's car has stopped in the first beam;
    /// at 0 he is staged from the start.
    double playerLate = 0;
    /// The race set-up's, for a car of the computer list, when empty.
    std::optional<std::array<int, 6>> shiftRpm;
};

/// The computer drives, beside a player who never moves, until it has stopped.
RunFigures ComputerRun(Driver& driver, std::string_view build, const ComputerRace& race = {});

/// The player drives the current car through a test pass.
RunFigures PlayerRun(Driver& driver);

/// The computer's run of its build, or the player's pass in a car of that build.
RunFigures RunOf(Driver& driver, const BenchedBuild& benched);

}  // namespace kestrune
