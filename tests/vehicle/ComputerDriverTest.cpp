#include <gtest/gtest.h>

#include "driver/TestRuns.h"
#include "race/scene/OpponentCars.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

constexpr int Shards = 8;

constexpr std::pair<Location, const char*> Places[] = {
    {Location::dragstrip, "the strip"}, {Location::theRock, "the second strip"}, {Location::street, "the street"}};

/// The set-up's for the computer's own list and the bracket careers. Every car is given its own, since a set-up may
/// leave the last race's in place.
constexpr std::array<int, 6> EvenShiftRpm{7500, 7500, 7500, 7500, 7500, 7500};

struct FieldedCar {
    std::string name;
    std::string_view build;
    std::array<int, 6> shiftRpm;
};

/// Every build that the computer races against the player, once, with the shift points that it races with.
std::vector<FieldedCar> FieldedCars() {
    std::vector<FieldedCar> cars;
    const auto add = [&](std::string name, std::string_view build, const std::array<int, 6>& shiftRpm = EvenShiftRpm) {
        if (std::ranges::none_of(cars, [&](const FieldedCar& car) { return car.build == build; }))
            cars.push_back({std::move(name), build, shiftRpm});
    };
    for (size_t i = 0; i < ComputerCars.size(); ++i) add("computer " + std::to_string(i), ComputerCars[i].build);
    for (size_t i = 0; i < CareerOpponentCars.size(); ++i) {
        const CareerCars& career = CareerOpponentCars[i];
        add("bracket career " + std::to_string(i), career.bracket.build);
        add("heads-up career " + std::to_string(i), career.headsUpBuild, career.headsUpShiftRpm);
    }
    return cars;
}

class EveryComputerCar : public GameTest, public testing::WithParamInterface<int> {};

// The player may be in his beams before the computer's car comes to the line, or keep it waiting in the first beam:
// a new player who burns out as he is taught comes some ten seconds after it. Either way it stops where the stage
// beam lights, waits for the tree and runs a whole pass.
TEST_P(EveryComputerCar, StagesAndFinishes) {
    PlayAsGuest();
    const std::vector<FieldedCar> cars = FieldedCars();
    for (size_t i = GetParam(); i < cars.size(); i += Shards) {
        for (const auto& [track, place] : Places) {
            for (const double playerLate : {0, 10}) {
                const RunFigures run = ComputerRun(
                    game, cars[i].build, {.track = track, .playerLate = playerLate, .shiftRpm = cars[i].shiftRpm});
                const std::string race = cars[i].name + " on " + place + ", the player " +
                                         std::to_string(static_cast<int>(playerLate)) + " s late";
                EXPECT_LT(run.deepStage, 0.3f) << race;
                EXPECT_NEAR(run.time, 8.5, 3) << race;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryComputerCar, testing::Range(0, Shards));

}  // namespace
}  // namespace kestrune
