#include <algorithm>

#include "Bench.h"
#include "driver/Driver.h"
#include "driver/TestRuns.h"
#include "platform/base/Format.h"
#include "race/scene/OpponentCars.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

Json Describe(const RunFigures& run) {
    return {{"s", Format(run.time, "0.000")},
            {"mph", Format(run.mph, "0.0")},
            {"wheelie_degrees", Format(run.wheelie, "0.0")}};
}

/// How far ten runs of the first computer car spread, and its run at half the frame rate.
void MeasureRepeats(Driver& game, Json& result) {
    const std::string_view first = ComputerCars.front().build;
    std::array<float, 10> times;
    std::ranges::generate(times, [&] { return ComputerRun(game, first).time; });
    result["computer_0_spread_s"] = Format(std::ranges::max(times) - std::ranges::min(times), "0.000");
    game.SetFps(30);
    result["computer_0_at_30_fps"] = Describe(ComputerRun(game, first));
    game.SetFps(60);
}

Json Measure() {
    Driver game;
    game.Play(Scripts::PlayAsGuest);
    Json result;
    // Each run draws on the chance that the runs before it left, so the repeats stay where they always were, before
    // the last build, and its figures compare with earlier ones.
    for (const BenchedBuild& benched : QuarterMileBuilds) {
        if (&benched == &QuarterMileBuilds.back()) MeasureRepeats(game, result);
        result[benched.name] = Describe(RunOf(game, benched));
    }
    return result;
}

const Benchmark quarterMile("quarter-mile", "the times of some builds, driven down the real strip", Measure);

}  // namespace
}  // namespace kestrune
