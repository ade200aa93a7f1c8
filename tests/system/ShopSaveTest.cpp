/*
 * Plays a script as a guest, ends the session, and plays a second script with the same Player, so
 * the second session has to start from what the first one stored. One session ends by a crash and
 * the other by a restart. The purchases are judged by what the later session shows or returns.
 */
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
    // 1150 is the figure that the shop showed before the crash. The cash is checked with it, so
    // that a kept part whose price came back would fail too.
    EXPECT_EQ(again["horsepower"], 1150);
    EXPECT_EQ(again["cash"], 9500);
}

/// The truck has premium hoods and wings; its hood page opens on the second premium hood, the first one not owned.
TEST(Restart, ABodyBoughtPieceByPieceIsKeptAndAPremiumHoodStaysWithItsCar) {
    Player player;
    // The wing page steps down at 0.79 and up at 0.98. Style 3 starts locked, so the script goes
    // down to no wing and buys one style at each step up.
    player.Play(std::string(Scripts::PlayAsGuest) + R"play(tap "DEALERSHIP"
        tap "TRUCKS"
        tap "Buy With Cash"
        expect "Vehicle (New Car)"
        grant CA 10000
        grant GO 15
        tap "PaintIcon"
        tap "HoodIcon"
        expect "Premium Hood Style 2"
        tap "LeftArrow"
        expect "Premium Hood Style 1"
        tap "Purchase"
        tap "Yes"
        expect "Installed"
        tap "WingIcon"
        expect "Premium Wing Style 1"
        tap-at 0.79 0.46
        expect "Wing Style 3"
        expect "Locked"
        tap-at 0.79 0.46
        tap-at 0.79 0.46
        tap-at 0.79 0.46
        expect "No Wing"
        tap-at 0.98 0.46
        tap "Purchase"
        tap-at 0.98 0.46
        tap "Purchase"
        tap-at 0.98 0.46
        tap "Purchase"
        expect "Wing Style 3"
        expect "Installed"
        tap "BodyBackIcon"
        wait 6)play");
    player.Restart();
    // The second truck must show the same premium hood as not installed, or the hood would belong
    // to the model and not to the one car.
    player.Play(std::string(Scripts::PlayAsGuest) + R"play(tap "GarageIcon"
        tap "PaintIcon"
        tap "HoodIcon"
        tap "LeftArrow"
        expect "Premium Hood Style 1"
        expect "Installed"
        tap "WingIcon"
        tap-at 0.79 0.46
        expect "Wing Style 3"
        expect "Installed"
        grant CA 20000
        tap "BodyBackIcon"
        tap "HomeMainNewSmall"
        tap "DEALERSHIP"
        tap "TRUCKS"
        tap "Buy With Cash"
        tap "PaintIcon"
        tap "HoodIcon"
        tap "LeftArrow"
        expect "Premium Hood Style 1"
        expect "$100000 Cash"
        expect-not "Installed")play");
}

}  // namespace kestrune
