#include <gtest/gtest.h>

#include "core/Memory.h"
#include "driver/Pilot.h"
#include "driver/RaceEntry.h"
#include "platform/rooms/NetView.h"
#include "race/scene/OpponentCars.h"
#include "race/timing/TreeLamps.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"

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

class OpponentTimes : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// The computer drives this build through a whole run, beside a player who never moves.
    float TimeOf(std::string_view build) {
        EnterRace(game, {.mode = "Computer"});
        CarData car = *Memory::vehicle[1];
        car.VehicleID = build;
        const Pose spawn = Memory::vehicle[1]->Owner().WorldPose();
        Memory::vehicle[1]->Owner().Destroy();
        game.Frame();
        InstantiateNetworked(BodyModelPath(car), spawn.position, spawn.rotation, PackCarData(car));

        TreeLamps::SetStaged(Lane::Left, true);
        game.WaitFor(
            "no time", [] { return Memory::ETRight > 0; }, 90);
        const float time = Memory::ETRight;
        Pilot(game).Leave();
        return time;
    }
};

TEST_P(OpponentTimes, AreRunWithinAQuarterSecond) {
    PlayAsGuest();
    const std::vector<BracketCar> cars = TunedCars();
    for (size_t i = GetParam(); i < cars.size(); i += Shards) {
        EXPECT_NEAR(TimeOf(cars[i].build), cars[i].time, 0.25) << cars[i].build;
    }
}

INSTANTIATE_TEST_SUITE_P(, OpponentTimes, testing::Range(0, Shards));

}  // namespace
}  // namespace kestrune
