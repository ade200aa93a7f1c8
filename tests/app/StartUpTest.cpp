/*
 * Starts the game against a local address where no server is expected to answer, and checks that
 * it still reaches the garage with the starter car, the starting money and no login.
 */
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "core/Overlays.h"
#include "driver/Driver.h"
#include "platform/scene/Scenes.h"

namespace kestrune {
namespace {

TEST(StartUp, AnEmptyProfileWithoutAServerReachesTheMenusWithTheStarterCar) {
    Driver game({.game = {.server = "http://127.0.0.1:1", .seed = 1}});
    game.Expect("Vehicle (Starter Car)");
    game.Wait(2);
    EXPECT_EQ(std::pair(Scenes::Current(), Memory::GameScreen), std::pair(std::string("_Garage"), std::string("Main")));
    EXPECT_FALSE(Memory::FullScreen || UIImageSpinner::IsLoading()) << "an overlay was left up";
    EXPECT_EQ(std::tuple(Memory::VehicleDescription, Memory::ModCash, Memory::GetGold()),
              std::tuple("Starter Car", 10000, 0));
    EXPECT_EQ(Memory::LoggedIn, 0);

    // Nothing covers the menus: the garage opens.
    game.Tap("GarageIcon");
    // The tap alone would not show that the page opened; this text does.
    game.Expect("No Class Rules or Vehicle Restrictions");
}

}  // namespace
}  // namespace kestrune
