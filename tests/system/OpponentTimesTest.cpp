#include <gtest/gtest.h>

#include "driver/TestRuns.h"
#include "race/scene/OpponentCars.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

constexpr int Shards = 4;

/// Each build that was tuned to a time, once. The first and last cars of both lists were not.
std::vector<BracketCar> TunedCars() {
    std::vector<BracketCar> cars(ComputerCars.begin() + 1, ComputerCars.begin() + 30);
    for (size_t i = 1; i + 1 < CareerOpponentCars.size(); ++i) {
        const BracketCar& car = CareerOpponentCars[i].bracket;
        if (car.build != ComputerCars[i].build) cars.push_back(car);
    }
    return cars;
}

class OpponentTimes : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(OpponentTimes, AreRunWithinAQuarterSecond) {
    PlayAsGuest();
    const std::vector<BracketCar> cars = TunedCars();
    for (size_t i = GetParam(); i < cars.size(); i += Shards) {
        EXPECT_NEAR(ComputerRun(game, cars[i].build).time, cars[i].time, 0.25) << cars[i].build;
    }
}

INSTANTIATE_TEST_SUITE_P(, OpponentTimes, testing::Range(0, Shards));

}  // namespace
}  // namespace kestrune
