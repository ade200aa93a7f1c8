/*
 * Drives the car with simulated keys and fingers and checks what reaches the vehicle, the
 * dashboard and the build. The race tests enter as a guest, put fingers down at fractions of the
 * screen, let frames pass and then read the flags of the car in slot 0 of Memory. Input shows up
 * only after a frame has run, so a frame or a wait stands between a finger's move and the check of
 * it. The test of CarSelfRighting needs no race and builds a bare car of its own.
 */
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "driver/Pilot.h"
#include "driver/RaceEntry.h"
#include "driver/TestRuns.h"
#include "platform/physics/RigidBody.h"
#include "race/scene/CarSelfRighting.h"
#include "race/scene/DriverInput.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using enum PointerEvent::Kind;

// Looks the car up afresh at each call, so it stays right when a test enters a second race. Slot 0
// must be filled, so call it only after a race has been entered.
Vehicle& Car() { return *Memory::vehicle[0]; }

/// The touch zones' shares of the screen, from its bottom left, as the driver's fractions from the top left.
Vec2 FromBottom(float x, float y) { return {x, 1 - y}; }

class Controls : public GameTest {
protected:
    // The fixed seed keeps runs repeatable. The device is a parameter so that TouchControls can
    // run the same fixture as a phone.
    explicit Controls(DeviceKind device = DeviceKind::Desktop) : GameTest({.game = {.device = device, .seed = 1}}) {}

    void Enter(const RaceEntry& entry = {}) {
        PlayAsGuest();
        EnterRace(game, entry);
    }

    // Lifts the finger where it went down, and waits a little longer so that the lift has been
    // handled before the caller checks anything.
    void HoldFinger(Vec2 position, double seconds) {
        game.Finger(0, Press, position);
        game.Wait(seconds);
        game.Finger(0, Release, position);
        game.Wait(0.05);
    }

    // Returns null when no visible widget has the style, so tests use the pointer itself to ask
    // whether something is on screen. Those that read through it rely on the widget being shown.
    const Widget* widget(std::string_view style) const {
        for (const Widget* shown : game.VisibleWidgets())
            if (shown->style->name == style) return shown;
        return nullptr;
    }
};

TEST_F(Controls, KeysAddToTheFingersButNotWhileTheCarIsHeld) {
    Enter();
    // A height of 0.9 from the top is 0.1 from the bottom, inside the throttle box: the throttle
    // comes from the finger and the brake from the space key.
    game.Finger(0, Press, {0.9f, 0.9f});
    Play("key space down");
    EXPECT_TRUE(Car().Throttle && Car().Brake);
    EXPECT_FALSE(DriverInput::DestroyBio);
    Play("key up down");
    EXPECT_TRUE(DriverInput::DestroyBio);

    // The finger and both keys are still down here, so only the lock can take the throttle away.
    Memory::LockedCar = true;
    game.Frame();
    EXPECT_FALSE(Car().Throttle);
}

TEST_F(Controls, TheDashboardFollowsThePedalsAndTheEngine) {
    // A degree for every 36.6 rpm, from -31 at a standstill.
    const auto needleShowsTheRevs = [this] {
        // At 3660 rpm this is 100 - 31 = 69 degrees, kept in radians as the cosine and sine below
        // need it.
        const float degrees = glm::radians(Car().EngineRPM / 36.6f - 31);
        const Vec2 axis = widget("Needle")->transform.xAxis;
        // Comparing directions instead of angles makes angles a full turn apart equal. The
        // tolerance is about 0.06 degrees.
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
    // A rise of 3000 rpm turns the needle by about 82 degrees, so one stuck at its idle angle
    // would fail the next check.
    EXPECT_GT(Car().EngineRPM, idle + 3000);
    EXPECT_TRUE(needleShowsTheRevs());
}

TEST_F(Controls, TheTouchBoxesHoldTheirBottomAndLeftEdges) {
    Enter();
    // The points lie in and between the boxes: x 0.75 at y 0 still gives throttle, x 0.2 belongs
    // to neither the brake nor the shifter, and x 0.58 is past the purge.
    const struct {
        float x, y;
        bool throttle, brake, purge, shift;
    } cases[]{
        {0.9f, 0.1f, true, false, false, false},   {0.75f, 0.f, true, false, false, false},
        {0.9f, 0.35f, false, false, false, false}, {0.1f, 0.1f, false, true, false, false},
        {0.2f, 0.1f, false, false, false, false},  {0.5f, 0.1f, false, false, true, false},
        {0.58f, 0.1f, false, false, false, false}, {0.376f, 0.1f, false, false, true, false},
        {0.22f, 0.1f, false, false, false, true},  {0.3f, 0.1f, false, false, false, true},
    };
    for (const auto& [x, y, throttle, brake, purge, shift] : cases) {
        // Read before the press, because the shift comes with the lift, while the two pedals and
        // the purge are read with the finger still down.
        const int gear = Car().Gear;
        game.Finger(0, Press, FromBottom(x, y));
        game.Wait(0.05);
        EXPECT_EQ(Car().Throttle, throttle) << x << ", " << y;
        EXPECT_EQ(Car().Brake, brake) << x << ", " << y;
        EXPECT_EQ(Car().Purge, purge) << x << ", " << y;
        game.Finger(0, Release, FromBottom(x, y));
        game.Wait(0.05);
        // Any change of gear counts: the second shifter point finds the car already in gear, where
        // the shifter turns down instead of up.
        EXPECT_EQ(Car().Gear != gear, shift) << x << ", " << y;
    }
}

// Takes the device from the test parameter, so one test body covers both kinds.
class TouchControls : public Controls, public testing::WithParamInterface<DeviceKind> {
protected:
    TouchControls() : Controls(GetParam()) {}
};

TEST_P(TouchControls, EveryFingerDrives) {
    Enter();
    game.Finger(0, Press, FromBottom(0.1f, 0.1f));
    // This finger rests where no pedal lies, so the throttle has to come from the third one.
    game.Finger(1, Press, FromBottom(0.5f, 0.6f));
    game.Finger(2, Press, FromBottom(0.9f, 0.1f));
    game.Frame();
    EXPECT_TRUE(Car().Brake && Car().Throttle) << "a third finger";

    game.Finger(0, Release, FromBottom(0.1f, 0.1f));
    game.Frame();
    EXPECT_TRUE(Car().Brake) << "in the frame in which the finger lifts";
    game.Frame();
    EXPECT_FALSE(Car().Brake);
    EXPECT_TRUE(Car().Throttle);
}

INSTANTIATE_TEST_SUITE_P(Devices, TouchControls, testing::Values(DeviceKind::Desktop, DeviceKind::Android),
                         [](const auto& info) { return info.param == DeviceKind::Desktop ? "Desktop" : "Phone"; });

TEST_F(Controls, AFingerHoldsItsPedalUntilItLiftsOrSlidesAway) {
    Enter();
    game.Finger(0, Press, FromBottom(0.9f, 0.1f));
    game.Wait(0.5);
    EXPECT_TRUE(Car().Throttle);
    // The finger crosses over without lifting: the pedal follows where the finger is now, not
    // where it came down.
    game.Finger(0, Drag, FromBottom(0.1f, 0.1f));
    game.Frame();
    EXPECT_FALSE(Car().Throttle);
    EXPECT_TRUE(Car().Brake);
    game.Finger(0, Release, FromBottom(0.1f, 0.1f));
    game.Frame();
    EXPECT_TRUE(Car().Brake) << "in the frame in which the finger lifts";
    game.Frame();
    EXPECT_FALSE(Car().Brake);
}

TEST_F(Controls, AShiftOrTheChuteComesAsTheFingerLiftsInsideItsBox) {
    Enter();
    Car().ShowChute = true;
    // The last point is outside both boxes, so it serves for sliding off the shifter and off the
    // chute.
    const Vec2 shifter = FromBottom(0.3f, 0.1f), chute = FromBottom(0.5f, 0.9f), away = FromBottom(0.5f, 0.6f);
    game.Finger(0, Press, shifter);
    game.Wait(0.5);
    EXPECT_EQ(Car().Gear, 0) << "nothing as the finger touches down";
    EXPECT_TRUE(widget("ShifterUp")) << "a finger resting on the shifter";
    game.Finger(0, Release, shifter);
    game.Wait(0.1);
    EXPECT_EQ(Car().Gear, 1);

    // Standing in gear, the car turns the shifter down; a finger that slides away before it lifts does nothing.
    game.Finger(0, Press, shifter);
    game.Wait(0.1);
    game.Finger(0, Drag, away);
    game.Finger(0, Release, away);
    game.Wait(0.1);
    EXPECT_EQ(Car().Gear, 1);

    game.Finger(0, Press, chute);
    game.Frame();
    EXPECT_FALSE(Car().DeployChute) << "as the finger touches down";
    game.Finger(0, Drag, away);
    game.Finger(0, Release, away);
    game.Frame();
    EXPECT_FALSE(Car().DeployChute) << "a finger that slid away";
    game.Finger(0, Press, chute);
    game.Wait(0.1);
    game.Finger(0, Release, chute);
    game.Frame();
    EXPECT_TRUE(Car().DeployChute) << "as the finger lifts";
}

TEST_F(Controls, PurgeWorksOnlyBelowWalkingPace) {
    Enter();
    for (const auto& [speed, purges] : {std::pair(0.f, true), {4.9f, true}, {5.f, false}, {20.f, false}}) {
        game.Finger(0, Press, FromBottom(0.5f, 0.1f));
        // Set after the press and just before the single frame, so that the purge is judged at
        // this speed. The limit itself is excluded: 4.9 purges, 5 does not.
        Car().rigidBody->velocity.z = speed;
        game.Frame();
        EXPECT_EQ(Car().Purge, purges) << speed;
        game.Finger(0, Release, FromBottom(0.5f, 0.1f));
        // Stops the car again, or it would roll on into the next case.
        Car().rigidBody->velocity = {};
        game.Wait(0.05);
    }
}

TEST_F(Controls, TheBrakeFingerHoldsTheTransBrakeWhereTheModeAllowsOne) {
    PlayAsGuest();
    // Fitted once, before either race is entered, so that the mode alone makes the difference
    // between the two rounds.
    FitBuild(Build::Electronics.With(Memory::VehicleID, 2));
    for (const auto& [mode, allowed] : {std::pair("TandT", true), {"StreetTournament", false}}) {
        EnterRace(game, {.mode = mode});
        Pilot pilot(game);
        pilot.WaitForCar();
        pilot.Burnout();
        pilot.Stage();
        // From here the finger alone holds the brake. With the key still down, the brake would
        // stay on after the finger lifts.
        Play("key space up");
        ASSERT_TRUE(Car().ShowTransBrake) << mode;
        EXPECT_FALSE(Car().TransBrake) << mode;

        game.Finger(0, Press, FromBottom(0.1f, 0.1f));
        game.Finger(1, Press, FromBottom(0.9f, 0.1f));
        game.Frame();
        EXPECT_TRUE(Car().Brake && Car().Throttle) << mode;
        EXPECT_EQ(Car().TransBrake, allowed) << mode;
        game.Finger(0, Release, FromBottom(0.1f, 0.1f));
        // Two frames, since a lifting finger still holds the brake in the frame in which it lifts.
        game.Frame();
        game.Frame();
        EXPECT_FALSE(Car().TransBrake) << mode << ": it goes with the brake finger";
        game.Finger(1, Release, FromBottom(0.9f, 0.1f));
        pilot.Leave();
    }
}

TEST_F(Controls, ShiftItselfAfterTheGreenUntilTheDriverShiftsInTheRace) {
    PlayAsGuest();
    Memory::AutoshiftLevel = 1;
    Memory::AutoShift = true;
    EnterRace(game);
    const auto shiftByHand = [this] {
        // This is the shifter box, 0.1 from the bottom. The gear changes on the lift, hence the
        // second wait.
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
    // The test makes no shift between the launch and here, so second gear is the car's own doing
    // and the hand shift below is what turns AutoShift off.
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
    // The expected build is the old one with only its tire pressure replaced, so a hold that
    // changed another part would fail too.
    EXPECT_EQ(Memory::VehicleID, Build::TirePressure.With(before, 95));
    EXPECT_TRUE(game.Shows("17.0"));
}

TEST_F(Controls, TheCameraButtonOffersTheOpponentOnlyWhenThereIsOne) {
    Enter({.mode = "Computer"});
    // From 5 the button goes on to 7, leaving out 6, and from 7 back to 1.
    for (int view : {2, 3, 4, 5, 7, 1}) {
        game.Tap("CameraView");
        game.Wait(0.05);
        EXPECT_EQ(Memory::CameraView, view);
    }
}

TEST(SelfRighting, RightsACarThatIsTippedFromItsFirstFrameAtOnce) {
    Driver game;
    game.Wait(5.1);  // the wait counts from the start of the run
    Object& car = Object::Create("Car");
    car.Add<RigidBody>();
    car.Add<CarSelfRighting>();
    car.SetPose({{0, 1, 0}, FromEuler(0, 0, 90)});
    game.Frame();
    // The height of the up axis is the cosine of the tilt: 0 at the 90 degrees set above, while
    // 0.99 allows about 8 degrees.
    EXPECT_GT(car.Up().y, 0.99f);
}

TEST_F(Controls, InFreeRoamATapRightsTheCarAndAHoldRespawnsIt) {
    Enter({.track = Location::freeRoam});
    game.Wait(1.6);
    Object& car = Car().Owner();
    // At z 30 the car is far from where a respawn puts it, below -20, so its position tells a
    // righting from a respawn.
    car.SetPose({{0, 1.5f, 30}, FromEuler(0, 0, 180)});
    HoldFinger({0.24f, 0.12f}, 0.1);
    EXPECT_GT(car.Up().y, 0.9f);
    EXPECT_NEAR(car.Position().z, 30, 2);

    HoldFinger({0.24f, 0.12f}, 2.1);
    EXPECT_LT(car.Position().z, -20);
}

}  // namespace
}  // namespace kestrune
