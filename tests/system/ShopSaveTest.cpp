#include <gtest/gtest.h>

#include "support/Player.h"
#include "support/Scripts.h"

namespace kestrune {

TEST(Crash, APartBoughtWithCashJustBeforeLeavingTheShopIsKept) {
    Player player;
    player.Play(std::string(Scripts::PlayAsGuest) + R"(tap "GarageIcon"
        tap "EngineIcon"
        tap "EngineNextIcon"
        tap "ExhaustIcon"
        tap "RightArrow"
        tap "Purchase"
        expect " Horsepower 1150"
        tap "EngineMain"
        wait 5)");
    player.Crash();
    const Json again = player.Play(Scripts::PlayAsGuest);
    EXPECT_EQ(again["horsepower"], 1150);
    EXPECT_EQ(again["cash"], 9500);
}

}  // namespace kestrune
