// A pass driven by the README's own steps, one sentence after the other, reading only what the player sees.
#include "driver/Pilot.h"
#include "driver/RaceEntry.h"
#include "driver/TestRuns.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

Vehicle& Car() { return *Memory::vehicle[0]; }
const LaneFixtures& Lamps() { return TimingSystem::instance->fixtures->lanes[Memory::Lane]; }
float FrontAxleZ() { return Car().Owner().FindBelow("Stage")->Position().z; }

class TaughtPass : public GameTest {
protected:
    TaughtPass() { PlayAsGuest(); }

    /// `redAt` is the tyre temperature at which the gauge's needle meets the red band: the band grows with the
    /// pressure.
    void Drive(float redAt) {
        // "Hold throttle and brake for a burnout, until the needle of the tire gauge reaches the red end of the green."
        Play("key up down\nkey space down");
        game.WaitFor(
            "no heat", [&] { return Car().TireTemp >= redAt; }, 30);
        // "The car then creeps forward at idle: brake as soon as both stage bulbs are lit."
        Play("key up up\nkey space up");
        game.WaitFor(
            "no stage", [] { return Lamps().preStage.lit->ActiveSelf() && Lamps().stage.lit->ActiveSelf(); }, 60);
        // "Hold both again while the tree comes down, and let go of the brake on the last amber."
        Play("key space down\nkey up down");
        game.WaitFor(
            "no last amber", [] { return Lamps().ambers.back()->brightness > 0; }, 30);
        Play("key space up");
        // "Shift up when the light at the top left of the dial turns red."
        game.WaitFor(
            "no finish",
            [this] {
                if (Car().ShiftLightOn && Car().Gear < Car().GearCount) Play("key z down\nwait 0.02\nkey z up");
                return FrontAxleZ() > Mark::QuarterMile;
            },
            60);
        // "Past the finish, brake, and press the arrow at the top right for the time slip."
        Play("key up up\nkey space down");
        game.WaitFor(
            "no stop", [] { return Car().ForwardSpeed() < 0.2f; }, 60);
        Play("key space up");
        pilot.Leave();
    }

    /// The first of the slip's round money amounts.
    std::string BurnoutMoneyShown() const {
        for (const Widget* widget : game.VisibleWidgets()) {
            if (widget->style->name == "AnalysisBodyGreen") return widget->text.substr(0, widget->text.find('\n'));
        }
        return "none";
    }

    Pilot pilot{game};
};

TEST_F(TaughtPass, EarnsTheBurnoutMoneyAtTheCarsOwnPressureAndAtAHighOne) {
    struct Case {
        int pressure;  ///< tenths of a psi above the tyre's lowest
        float redAt;   ///< read off the gauge
    };
    for (const Case& c : {Case{0, 140}, Case{70, 118}}) {
        SCOPED_TRACE(c.pressure);
        FitBuild(Build::TirePressure.With(Memory::VehicleID, c.pressure));
        EnterRace(game);
        pilot.WaitForCar();
        Drive(c.redAt);
        EXPECT_EQ(BurnoutMoneyShown(), "$100");
    }
}

}  // namespace
}  // namespace kestrune
