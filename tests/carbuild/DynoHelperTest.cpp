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

}  // namespace

}  // namespace kestrune
