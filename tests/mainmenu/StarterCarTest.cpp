/*
 * Checks how a player without a car is given one, and how the car's body is drawn.
 * GetInitialBuilderCar works on the global garage and no game is running here, so the test first
 * sets up the garage, count and plate that it reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "carbuild/BuildQueries.h"
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/scene/Random.h"

namespace kestrune {
namespace {

constexpr char StarterPaint[] =
    "0125012501255210001000100010000011001000001000100010001000001100100052100010001000100000110010000010001000100010"
    "000011001000521000100010001000001100100000100010001000100000110010001";

TEST(StarterCar, AnEmptyGarageGetsABuilderCarThatOwnsWhatIsFittedAndIsSaved) {
    Memory::Garage = std::make_shared<VGarage>();
    Memory::Garage->loginname = "Guest";
    Memory::VehicleCount = 0;
    Memory::PlateID = "GO-1";
    MainMenu::GetInitialBuilderCar();

    EXPECT_EQ(Memory::VehicleCount, 1);
    EXPECT_EQ(Memory::CarIndex, 0);
    EXPECT_EQ(Memory::Garage->Count, "1");
    EXPECT_EQ(Memory::Garage->SelectedVehicle, "0");
    const VData& car = *Memory::Garage->Vehicles[0];
    EXPECT_EQ(car.VehicleDescription, "Starter Car");
    EXPECT_EQ(car.PaintID, StarterPaint);
    EXPECT_EQ(car.Plate, "GO-1");
    EXPECT_EQ(car.PowerAdder, "100000000");
    EXPECT_EQ(car.Crate, "0001000000");
    EXPECT_EQ(Memory::DialIn, 10);
    EXPECT_EQ(Memory::DelayBox, 0);
    EXPECT_TRUE(Memory::VehicleID.starts_with("99"));
    EXPECT_THAT((std::array{67, 78, 83, 86, 87, 89, 91, 92}), testing::Contains(BuildQueries::GetVehicleBodyId()));
    // Parts that came fitted count as owned, so the next upgrade is offered and a part taken off is kept.
    EXPECT_EQ(Build::EngineParts.Text(car.VehiclePartsInventory), "222223321");
    // Read back from the local save, so the car must have been stored and not just put into
    // Memory.
    const auto saved = GarageSaves::GetLocalGarage();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Count, "1");
    EXPECT_TRUE(Memory::givenBuilderCar);

    // A garage that already has a car is left as it is, so a repeated call adds no second one.
    MainMenu::GetInitialBuilderCar();
    EXPECT_EQ(Memory::VehicleCount, 1);
    EXPECT_FALSE(Memory::Garage->Vehicles[1]);
}

TEST(StarterCar, EachOfTheEightBodiesComesUpAboutOneTimeInEight) {
    // A fixed seed makes the draws the same in each run.
    Random::Seed(7);
    std::map<std::string, int> draws;
    // The first two characters of the build string are the body's id.
    for (int draw = 0; draw < 800; ++draw) ++draws[MainMenu::GetRandomBuilderVehicle().substr(0, 2)];
    EXPECT_EQ(draws.size(), 8u);
    // 800 draws over eight bodies average 100 each, and 60 to 140 is accepted.
    for (const auto& [body, count] : draws) EXPECT_NEAR(count, 100, 40) << body;
}

}  // namespace
}  // namespace kestrune
