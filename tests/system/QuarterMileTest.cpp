#include "driver/Pilot.h"
#include "driver/TestRuns.h"
#include "race/scene/OpponentCars.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class QuarterMile : public GameTest {
protected:
    QuarterMile() { PlayAsGuest(); }
};

TEST_F(QuarterMile, TheComputersCarsRunTheirStoredTimes) {
    EXPECT_NEAR(ComputerRun(game, ComputerCars.back().build).time, 7.7, 0.3);
    EXPECT_NEAR(ComputerRun(game, CareerOpponentCars.back().bracket.build).time, 7.35, 0.2);
    for (const Location track : {Location::dragstrip, Location::theRock, Location::street}) {
        EXPECT_NEAR(ComputerRun(game, ComputerCars.front().build, {.track = track}).time, 7.2, 0.15);
    }
}

TEST_F(QuarterMile, ACarRepeatsAtAnyFrameRate) {
    const auto run = [&] { return ComputerRun(game, ComputerCars.front().build).time; };
    std::array<float, 10> times;
    std::ranges::generate(times, run);
    EXPECT_LT(std::ranges::max(times) - std::ranges::min(times), 0.06f);
    for (const int fps : {30, 144}) {
        game.SetFps(fps);
        EXPECT_NEAR(run(), times.front(), 0.1f) << fps;
    }
}

TEST_F(QuarterMile, AShopBuiltCarEarnsTheTopLicense) {
    FitBuild(TopLicenseBuild);
    Memory::LicenseClass = 4;
    EnterRace(game, {.mode = "License"});
    Pilot(game).Pass(0.5);
    EXPECT_EQ(Memory::LicenseClass, 5) << Memory::ETLeft << " s at " << Memory::MPHLeft;
}

TEST_F(QuarterMile, WeightMovedUpAndBackLiftsTheNoseWithoutFlippingTheCar) {
    FitBuild(Build::CenterOfGravity.With(TopLicenseBuild, "250100"));
    const RunFigures run = PlayerRun(game);
    EXPECT_GT(run.wheelie, 5);
    EXPECT_LT(run.wheelie, 16);
}

class EveryBody : public QuarterMile, public testing::WithParamInterface<int> {};

TEST_P(EveryBody, StagesAndFinishes) {
    for (int body = GetParam() + 1; body <= GetParam() + 25; ++body) {
        FitBuild(Memory::VehicleID, body);
        EXPECT_NEAR(PlayerRun(game).time, 10.5, 1.5) << body;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryBody, testing::Values(0, 25, 50, 75));

}  // namespace
}  // namespace kestrune
