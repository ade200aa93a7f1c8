#include <gtest/gtest.h>

#include "core/Memory.h"
#include "driver/Pilot.h"
#include "driver/RaceEntry.h"
#include "race/scene/DriverInput.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using enum PointerEvent::Kind;

Vehicle& Car() { return *Memory::vehicle[0]; }

class Controls : public GameTest {
protected:
    void Enter(const RaceEntry& entry = {}) {
        PlayAsGuest();
        EnterRace(game, entry);
    }

    void HoldFinger(Vec2 position, double seconds) {
        game.Finger(0, Press, position);
        game.Wait(seconds);
        game.Finger(0, Release, position);
        game.Wait(0.05);
    }
};

TEST_F(Controls, KeysAddToTheFingersButNotWhileTheCarIsHeld) {
    Enter();
    game.Finger(0, Press, {0.9f, 0.9f});
    Play("key space down");
    EXPECT_TRUE(Car().Throttle && Car().Brake);
    EXPECT_FALSE(DriverInput::DestroyBio);
    Play("key up down");
    EXPECT_TRUE(DriverInput::DestroyBio);

    Memory::LockedCar = true;
    game.Frame();
    EXPECT_FALSE(Car().Throttle);
}

TEST_F(Controls, TheDashboardFollowsThePedalsAndTheEngine) {
    const auto widget = [this](std::string_view style) -> const Widget* {
        for (const Widget* shown : game.VisibleWidgets())
            if (shown->style->name == style) return shown;
        return nullptr;
    };
    // A degree for every 36.6 rpm, from -31 at a standstill.
    const auto needleShowsTheRevs = [&] {
        const float degrees = glm::radians(Car().EngineRPM / 36.6f - 31);
        const Vec2 axis = widget("Needle")->transform.xAxis;
        return glm::length(axis - Vec2(std::cos(degrees), std::sin(degrees))) < 1e-3f;
    };
    Enter();
    game.Wait(1);
    EXPECT_TRUE(widget("ThrottleOff") && widget("BrakeOff"));
    EXPECT_EQ(widget("Center")->text, "N");
    EXPECT_TRUE(needleShowsTheRevs());
    const float idle = Car().EngineRPM;

    Play("key up down\nkey space down\nwait 1");
    EXPECT_TRUE(widget("ThrottleOn") && widget("BrakeOn"));
    EXPECT_EQ(widget("Center")->text, std::to_string(Car().Gear));
    EXPECT_GT(Car().EngineRPM, idle + 3000);
    EXPECT_TRUE(needleShowsTheRevs());
}

TEST_F(Controls, TheShifterActsWhenTheFingerLifts) {
    Enter();
    game.Finger(0, Press, {0.3f, 0.9f});
    game.Wait(0.1);
    EXPECT_EQ(Car().Gear, 0);
    game.Finger(0, Release, {0.3f, 0.9f});
    game.Wait(0.1);
    EXPECT_EQ(Car().Gear, 1);
}

TEST_F(Controls, ShiftItselfAfterTheGreenUntilTheDriverShiftsInTheRace) {
    PlayAsGuest();
    Memory::AutoshiftLevel = 1;
    Memory::AutoShift = true;
    EnterRace(game);
    const auto shiftByHand = [this] {
        game.Finger(0, Press, {0.3f, 0.9f});
        game.Wait(0.1);
        game.Finger(0, Release, {0.3f, 0.9f});
        game.Wait(0.1);
    };
    shiftByHand();
    EXPECT_EQ(Car().Gear, 1);
    EXPECT_TRUE(Memory::AutoShift) << "a shift before the green";

    Pilot pilot(game);
    pilot.Burnout();
    pilot.Stage();
    pilot.Launch(0.1);
    game.WaitFor("no shift into second", [] { return Car().Gear == 2; });
    EXPECT_TRUE(Memory::AutoShift);
    shiftByHand();
    EXPECT_EQ(Car().Gear, 3);
    EXPECT_FALSE(Memory::AutoShift);
}

TEST_F(Controls, TirePressureStopsAtItsLimitAndIsKeptInTheBuild) {
    Enter();
    const std::string before = Memory::VehicleID;
    HoldFinger({0.15f, 0.59f}, 5);
    EXPECT_EQ(Memory::VehicleID, Build::TirePressure.With(before, 95));
    EXPECT_TRUE(game.Shows("17.0"));
}

TEST_F(Controls, TheCameraButtonOffersTheOpponentOnlyWhenThereIsOne) {
    Enter({.mode = "Computer"});
    for (int view : {2, 3, 4, 5, 7, 1}) {
        game.Tap("CameraView");
        game.Wait(0.05);
        EXPECT_EQ(Memory::CameraView, view);
    }
}

TEST_F(Controls, InFreeRoamATapRightsTheCarAndAHoldRespawnsIt) {
    Enter({.track = Location::freeRoam});
    game.Wait(1.6);
    Object& car = Car().Owner();
    car.SetPose({{0, 1.5f, 30}, FromEuler(0, 0, 180)});
    HoldFinger({0.24f, 0.12f}, 0.1);
    EXPECT_GT(car.Up().y, 0.9f);
    EXPECT_NEAR(car.Position().z, 30, 2);

    HoldFinger({0.24f, 0.12f}, 2.1);
    EXPECT_LT(car.Position().z, -20);
}

}  // namespace
}  // namespace kestrune
