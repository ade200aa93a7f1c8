#include "carbuild/AdderKits.h"
#include "carbuild/Build.h"
#include "carbuild/Dyno.h"
#include "core/MenuDriver.h"
#include "store/GoldMenu.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

struct DynoHelper : GameTest {
    DynoHelper() { PlayAsGuest(); }

    void Show(std::string screen, const char* mode) {
        MenuDriver::ActivateMain(std::move(screen));
        Memory::GameSubScreen = mode;
        MenuDriver::ActivateHelperScript("Dyno");
        game.Wait(0.1);
    }
    static bool Running() { return MenuDriver::GetActiveHelperScript() == "Dyno"; }
};

TEST_F(DynoHelper, RunsForAnySlotOnlyOnTheEnginePagesAndInClassRaces) {
    GoldMenu::UpdateVehicle(0);
    Memory::Garage->Vehicles[99] = Memory::CurrentRecord()->Clone();
    Memory::CarIndex = 99;  // an ordinary slot
    GoldMenu::Loadvehicle();
    Show("EngineMenu1", "Bracket");
    EXPECT_TRUE(Running());
    EXPECT_EQ(std::tuple(Dyno::hpnew, Dyno::tqnew, Dyno::rpmnew), std::tuple(1100, 850, 7300)) << "the starter car";
    Show("GarageMyCar", "Qualifying");
    EXPECT_TRUE(Running());
    Show("GarageMyCar", "Bracket");
    EXPECT_FALSE(Running());
}

// The baselines are the engine as installed, never the key the page happens to show when the build changes: the boost
// page previews a kit's second variant while the first is installed, and a gold answer may come after the player has
// moved on, so the shown key would make a real change read +0. Torque follows too, or the installed engine would read
// hundreds of ft-lb of change against the start-up 380.
TEST_F(DynoHelper, AChangedBuildMakesTheInstalledEngineTheBaseline) {
    Show("EngineMenu1", "Bracket");
    ASSERT_EQ(std::tuple(Dyno::hpold, Dyno::tqold), std::tuple(1100, 850)) << "the starter car as installed";
    Dyno::DynoID = "3333333324";
    Memory::VehicleID = Build::Exhaust.With(Memory::VehicleID, 2);
    game.Wait(0.1);
    EXPECT_EQ(std::tuple(Dyno::hpnew, Dyno::tqnew), std::tuple(3790, 2910)) << "the shown key";
    EXPECT_EQ(std::tuple(Dyno::hpold, Dyno::tqold), std::tuple(1150, 875)) << "the new exhaust as fitted";
}

// The boost page always previews a package's second kit. Fitting the first changes the build while the screw blower
// is on show: its change must read against the roots blower now installed, not against itself.
TEST_F(DynoHelper, FittingTheFirstKitLeavesTheSecondAChangeOverIt) {
    Show("EngineMenu1", "Bracket");
    Memory::PartIndex = 3;  // the blower package
    MenuDriver::ActivateSub("EngineBoost");
    game.Wait(0.1);
    Memory::VehicleID = KitOf(Adder::RootsBlower).FittedTo(Memory::VehicleID);
    game.Wait(0.1);
    const DynoFigures roots = DynoOfBuild(Memory::VehicleID);
    const DynoFigures screw = DynoOfBuild(KitOf(Adder::ScrewBlower).FittedTo(Memory::VehicleID));
    ASSERT_GT(screw.horsepower, roots.horsepower);
    EXPECT_EQ(std::tuple(Dyno::hpnew, Dyno::tqnew), std::tuple(screw.horsepower, screw.torque)) << "the kit on show";
    EXPECT_EQ(std::tuple(Dyno::hpold, Dyno::tqold), std::tuple(roots.horsepower, roots.torque)) << "the kit fitted";
}

}  // namespace

}  // namespace kestrune
