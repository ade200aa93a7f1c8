#include <map>

#include "driver/TestRuns.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

struct Pinned {
    float time, mph;
};

/// What each build of the benchmark runs as the first race of a new guest, read off a run. A seeded run repeats
/// exactly, so any change to the engine, the gearbox, traction or the physics moves these: pin them again only
/// for a change that is meant to move them.
const std::map<std::string_view, Pinned> Figures = {
    {"starter", {10.9511f, 127.040657f}}, {"computer_0", {7.1787f, 192.597488f}},  {"body_40", {7.612f, 163.464508f}},
    {"career_24", {7.1953f, 189.09021f}}, {"top_license", {6.7678f, 215.251358f}},
};

/// Times are truncated to a ten-thousandth, so a last bit of difference in the raw time can move one by that step;
/// a speed is not truncated, and 1e-3 mph is some 60 units in the last place of a float at 200 mph.
constexpr float TimeTolerance = 1e-4f, SpeedTolerance = 1e-3f;

class QuarterMileFigures : public GameTest, public testing::WithParamInterface<BenchedBuild> {};

TEST_P(QuarterMileFigures, RepeatExactly) {
    PlayAsGuest();
    const RunFigures run = RunOf(game, GetParam());
    const Pinned& pinned = Figures.at(GetParam().name);
    EXPECT_NEAR(run.time, pinned.time, TimeTolerance) << std::setprecision(9) << run.time;
    EXPECT_NEAR(run.mph, pinned.mph, SpeedTolerance) << std::setprecision(9) << run.mph;
}

INSTANTIATE_TEST_SUITE_P(, QuarterMileFigures, testing::ValuesIn(QuarterMileBuilds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrune
