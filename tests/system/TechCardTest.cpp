/*
 * Buys a class for the starter car, then kills the game twice and looks for the class in each
 * following session. The first crash tests the purchase itself, the second a change of car and
 * back.
 */
#include <gtest/gtest.h>

#include "support/Player.h"
#include "support/Scripts.h"

namespace kestrune {

TEST(TechCard, AClassBoughtInTheGarageOutlastsACarChangeAndARestart) {
    Player player;
    player.Play(std::string(Scripts::PlayAsGuest) + R"play(tap "DEALERSHIP"
        tap "TRUCKS"
        tap "Buy With Cash"
        expect "Vehicle (New Car)"
        tap "SmallRight" 2
        expect "Vehicle (Starter Car)"
)play" + Scripts::BuyNoTimeTechCard +
                R"play(expect "$1500 Cash"
        expect "Remove Class"
        expect "Auto Select This"
        wait 0.5)play");
    // Paid for and killed at once: the class is kept with the cash that it cost.
    player.Crash();
    player.Play(std::string(Scripts::PlayAsGuest) + R"play(tap "GarageIcon"
        expect "$1500 Cash"
        expect "Remove Class"
        tap "SmallRight"
        expect "Vehicle (New Car)"
        tap "SmallLeft" 2
        expect "Vehicle (Starter Car)"
        expect "Remove Class"
        wait 6)play");
    // The cars were switched after the last start, so the next session shows whether the switch
    // stored the starter car without its class.
    player.Crash();
    player.Play(std::string(Scripts::PlayAsGuest) + R"play(tap "GarageIcon"
        expect "Vehicle (Starter Car)"
        expect "Remove Class"
        tap "AllCarsNew"
        expect " [N/T]")play");
}

}  // namespace kestrune
