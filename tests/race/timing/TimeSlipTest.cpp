// The screens of a run's time slip.
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "driver/RaceEntry.h"
#include "platform/scene/Scenes.h"
#include "race/scene/Dashboard.h"
#include "race/scene/DriverInput.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class TimeSlipScreens : public GameTest {
protected:
    void SetUp() override {
        PlayAsGuest();
        EnterRace(game);
        Dashboard::ExitRace();
        game.WaitFor("no menu scene", [] { return Scenes::Current() == "_Garage"; });
        game.Wait(0.1);
    }

    void Show(const char* slip) {
        MenuDriver::ActivateSub(slip);
        game.Frame();
    }
};

/// Two fingers hide the opponent's biography until the next run, or until the detailed slip is opened.
TEST_F(TimeSlipScreens, OnlyTheDetailedSlipShowsTheBiographyAgain) {
    Show("TimeTicket");
    DriverInput::DestroyBio = true;
    Show("TimeTicketBasicGameScreen");
    EXPECT_TRUE(DriverInput::DestroyBio);
    Show("TimeTicket");
    EXPECT_FALSE(DriverInput::DestroyBio);
}

}  // namespace
}  // namespace kestrune
