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

Json Measure() {
    Driver game;
    game.Play(Scripts::PlayAsGuest);
    const std::string_view first = ComputerCars.front().build;

    Json result;
    result["starter"] = Describe(PlayerRun(game));
    result["computer_0"] = Describe(ComputerRun(game, first));
    result["body_40"] = Describe(ComputerRun(game, ComputerCars.back().build));
    result["career_24"] = Describe(ComputerRun(game, CareerOpponentCars.back().bracket.build));

    std::array<float, 10> times;
    std::ranges::generate(times, [&] { return ComputerRun(game, first).time; });
    result["computer_0_spread_s"] = Format(std::ranges::max(times) - std::ranges::min(times), "0.000");
    game.SetFps(30);
    result["computer_0_at_30_fps"] = Describe(ComputerRun(game, first));
    game.SetFps(60);

    FitBuild(TopLicenseBuild);
    result["top_license"] = Describe(PlayerRun(game));
    return result;
}

const Benchmark quarterMile("quarter-mile", "the times of some builds, driven down the real strip", Measure);

}  // namespace
}  // namespace kestrune
