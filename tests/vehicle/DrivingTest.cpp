/*
 * Drives the player's car through simulated races and checks its engine, gearbox, traction,
 * staging, steering, parachute and replay. Some tests play a pass with the pilot and key scripts
 * and then read the car and the timing. Others bring the car behind the line, set its fields by
 * hand and call a driving function directly, so that one rule is seen alone. The two sides meet in
 * the global Memory state, which holds the cars, the current build and the recording.
 */
#include "driver/Pilot.h"
#include "driver/TestRuns.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Particles.h"
#include "race/scene/ChuteAnimation.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TreeLamps.h"
#include "support/Builds.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"
#include "vehicle/drive/Driving.h"

namespace kestrune {
namespace {

// The first slot is the player's car. It is dereferenced unchecked, so a race must be entered and
// the car waited for before this is called.
Vehicle& Car() { return *Memory::vehicle[0]; }
Vec3 Where() { return Car().Owner().Position(); }

class Driving : public GameTest {
protected:
    Driving() { PlayAsGuest(); }

    // Rewrites one field of the current build and fits the result, leaving the other fields as
    // they are. The tests call it before they enter a race.
    void Change(const Field& field, int value) { FitBuild(field.With(Memory::VehicleID, value)); }

    // Takes the car from entering the race to standing in its beams. The order matters: the car
    // must have arrived before it can burn out, and the burnout comes before the beams.
    void Stage(const RaceEntry& entry = {}) {
        EnterRace(game, entry);
        pilot.WaitForCar();
        pilot.Burnout();
        pilot.Stage();
    }

    /// The player's car behind the line of a test-and-tune pass, for calling its driving model directly.
    Vehicle& BehindTheLine() {
        EnterRace(game);
        pilot.WaitForCar();
        return Car();
    }

    // The closing wait gives the game time to act on the key, so a test may read the new gear
    // straight after the call.
    void ShiftUp() { Play("key z down\nwait 0.02\nkey z up\nwait 0.05"); }

    Pilot pilot{game};
};

TEST_F(Driving, ABurnoutSmokesAndHeatsTheTyresOnTheSpot) {
    EnterRace(game);
    pilot.WaitForCar();
    const Vec3 start = Where();
    Play("key space down\nkey up down\nwait 3");
    EXPECT_TRUE(Car().TireSmoke->IsPlaying());
    EXPECT_GT(Car().TireTemp, 40);
    // Space stays down for the rest of the test, which is what keeps the car on the spot under
    // throttle.
    EXPECT_LT(glm::distance(Where(), start), 0.1f);
    // A long one takes the tyres to 200 degrees and holds them there, within what a frame heats or cools them.
    Play("wait 12");
    EXPECT_NEAR(Car().TireTemp, 200, 1);
    Play("key up up\nwait 0.1");
    EXPECT_FALSE(Car().TireSmoke->IsPlaying());
}

TEST_F(Driving, InTheBeamsTheCarHoldsStillAtItsLaunchRpm) {
    Stage();
    const float z = Where().z;
    Play("key up down\nwait 1.2");
    EXPECT_NEAR(Car().EngineRPM, 3000, 200);
    EXPECT_NEAR(Where().z, z, 0.005f);
}

TEST_F(Driving, TheDelayBoxHoldsTheCarItsSettingOnAProTreeAndATenthLessOnASportsmanOne) {
    const struct {
        Lane lane;
        TreeType tree;
        float hold;  ///< s
    } cases[]{{Lane::Left, TreeType::Sportsman, 0.4f},
              {Lane::Right, TreeType::Sportsman, 0.4f},
              {Lane::Left, TreeType::Pro, 0.5f},
              {Lane::Right, TreeType::Pro, 0.5f}};
    for (const auto& [lane, tree, hold] : cases) {
        // Runs one whole race with the given delay and returns the reaction time. The launch is
        // the same each time, so subtracting the run without delay leaves only what the box adds:
        // a setting of 0.5 should add 0.4 s on a Sportsman tree and 0.5 s on a Pro one.
        const auto reactionWith = [&](float delay) {
            Memory::DelayBox = delay;
            Stage({.tree = tree, .lane = lane});
            pilot.Launch(-0.2);
            game.Wait(3);
            const float reaction = Memory::Reaction[lane];
            pilot.Stop();
            pilot.Leave();
            return reaction;
        };
        const float plain = reactionWith(0);
        EXPECT_NEAR(reactionWith(0.5f) - plain, hold, 0.05f) << NameOf(lane) << static_cast<int>(tree);
    }
}

TEST_F(Driving, EachAdderMakesTheDynosPowerOnlyAtItsBestBoost) {
    EnterRace(game);
    pilot.WaitForCar();
    constexpr float Dyno = 2000;  // hp
    const struct {
        Adder adder;
        int control;  ///< the two digits of the turbo's program or the pulleys
        // The mixed cases average full power with power cut by 2.94. For 2000 hp the cut figure is
        // about 680, so an even mix gives about 1340 hp, and three parts cut to one part full
        // gives about 1010 hp.
        float boost, horsepower;
    } cases[]{
        {Adder::NitrousPlate, 0, 30, Dyno / 1.55f},
        {Adder::NitrousPlate, 0, 15, Dyno},
        {Adder::NitrousPlate, 0, 5, Dyno / 1.55f},
        {Adder::NitrousFogger, 0, 30, Dyno / 1.94f},
        {Adder::MultiStageNitrous, 0, 15, Dyno},
        {Adder::RootsBlower, 80, 30, Dyno},
        {Adder::ScrewBlower, 80, 15, (Dyno / 2.94f + Dyno) / 2},
        {Adder::SingleTurbo, 0, 0, Dyno / 2.1f},
        {Adder::TwinTurbo, 26, 30, (Dyno / 2.94f + Dyno) / 2},
        {Adder::TwinTurbo, 2, 30, (3 * Dyno / 2.94f + Dyno) / 4},
    };
    Vehicle& car = Car();
    // The check turns wheel power back into horsepower. An engine of 2000 hp gives 1000 + 1500 *
    // 2000 / 3500, about 1857, at the wheels, and undoing that scale returns 2000.
    for (const auto& [adder, control, boost, horsepower] : cases) {
        car.VehicleID =
            WithDigits(Build::PowerAdder.With(car.VehicleID, static_cast<int>(adder)),
                       {{Build::AdderControl, control}, {Build::NitrousController, 0}, {Build::Electronics, 0}});
        car.hpnew = static_cast<int>(Dyno);
        car.TirePressure = 0;
        car.Gear = 1;
        car.Boost = boost;
        // The wheels take 1000 to 2500 as the engine goes from nothing to 3500 hp.
        EXPECT_NEAR((CalculateWheelPower(car) - 1000) / 1500 * 3500, horsepower, 1) << static_cast<int>(adder) << boost;
    }
}

TEST_F(Driving, ACarWithoutALaneSpeaksForNeitherLane) {
    Stage({.lane = Lane::Right});
    Vehicle& car = Car();
    ASSERT_TRUE(IsInBeams(car));
    car.Lane = Lane::None;
    EXPECT_FALSE(IsInBeams(car)) << "the right lane's beams are not its own";

    // These are marker values that no real frame would write for this car. If the car still
    // reported to the right lane, the next frame would overwrite them.
    Memory::LanePosition.right = Vec3(99);
    Memory::LaneVehicleID.right = "none";
    Memory::VehicleSpeed.right = -1;
    // Without a running recording the last check would pass for the wrong reason.
    ASSERT_TRUE(Memory::Record && Memory::isReplayRecording);
    const int recorded = Memory::RecordTotalFrames.right;
    ASSERT_GT(recorded, 0);
    // The frame counter is moved beyond what was recorded, so a frame wrongly stored for the right
    // lane would show as a changed total.
    Memory::iReplay = recorded + 10;
    game.Frame();
    // If the frame had given the car its lane back, the checks below would prove nothing.
    ASSERT_EQ(car.Lane, Lane::None);
    EXPECT_EQ(Memory::LanePosition.right, Vec3(99));
    EXPECT_EQ(Memory::LaneVehicleID.right, "none");
    EXPECT_EQ(Memory::VehicleSpeed.right, -1);
    EXPECT_EQ(Memory::RecordTotalFrames.right, recorded) << "nor is the right lane's recording";
}

TEST_F(Driving, TheTimedControlsShareOneTimerThatStopsWhileTheCarCoasts) {
    Vehicle& car = BehindTheLine();
    std::string build = Build::PowerAdder.With(car.VehicleID, static_cast<int>(Adder::NitrousPlate));
    Build::NitrousController.Write(build, 9);
    Build::Electronics.Write(build, 9);
    car.VehicleID = build;
    car.Throttle = true;
    car.forwardSpeed = 20;
    car.ThrottleTimer = 0;
    // Both controls add to the same timer, so one call moves it by 6 + 2 = 8 times the frame time.
    // With a frame of 0.02 s that is 0.16.
    const float dt = Time::Delta();
    CalculateWheelPower(car);
    EXPECT_NEAR(car.ThrottleTimer, 8 * dt, 1e-5f) << "the nitrous controller's 6 a second and the ignition's 2";

    car.Throttle = false;
    CalculateWheelPower(car);
    EXPECT_NEAR(car.ThrottleTimer, 8 * dt, 1e-5f) << "coasting at speed keeps it";
    // The cut-off lies somewhere between the two speeds tried: at 20 the timer is kept, at 5 it is
    // cleared.
    car.forwardSpeed = 5;
    CalculateWheelPower(car);
    EXPECT_EQ(car.ThrottleTimer, 0) << "slowing down restarts it";
}

TEST_F(Driving, AFreeRevingEngineReachesItsLimiterAndHoldsThere) {
    Vehicle& car = BehindTheLine();
    ASSERT_GT(car.LimitRPM, car.StallRPM);
    const struct {
        const char* what;
        int gear;
        bool brake, lineLock;
    } cases[]{{"in neutral", Vehicle::Neutral, false, false},
              {"on the foot brake", 1, true, false},
              {"on the line lock", 1, false, true}};
    for (const auto& [what, gear, brake, lineLock] : cases) {
        car.Gear = gear;
        car.Brake = brake;
        car.LineLock = lineLock;
        car.Throttle = true;
        car.forwardSpeed = 0;
        car.EngineRPM = 1000;
        car.EngineRPMTire = 0;
        float peak = 0;
        // Calls the engine step alone, without game frames, so the car does not move. The
        // overshoot allowed depends on the frame time: at 0.02 s it is 10000 * 0.02 = 200 rpm,
        // while at 0.01 s the needle's 150 rpm is the larger and applies.
        for (int frame = 0; frame < 600; ++frame) {
            UpdateEngineSpeed(car);
            peak = std::max(peak, car.EngineRPM);
        }
        // The limiter cuts in at the frame after the limit is passed, and the needle shakes by 150 rpm about it.
        EXPECT_LE(peak, car.LimitRPM + std::max(150.f, 10000 * Time::Delta())) << what;
        // The last speed is checked as well as the peak, so an engine that touched the limit and
        // then fell away would fail.
        EXPECT_GE(car.EngineRPM, car.LimitRPM - 150) << what;
    }
}

TEST_F(Driving, ACarOverItsCapacityLosesTractionOnceAndLiftingOffReArmsTheTimer) {
    Vehicle& car = BehindTheLine();
    // The car makes 1200 hp against a capacity of 1000, so it is over the limit even with its
    // tyres warm.
    car.HorsepowerCapacity = 1000;
    car.DynoHorsepower = 1200;
    car.TirePressure = 0;
    car.TireTemp = 60;  // in the window of a 0 psi tyre
    car.LostTraction = car.LostTractionOnce = car.Throttle = false;
    car.forwardSpeed = 25;
    // With the throttle off, this call sets the timer to a fresh value from 0 to 3 s.
    CheckTractionCapacity(car);
    EXPECT_GE(car.LostTractionTimer, 0);
    EXPECT_LE(car.LostTractionTimer, 3);
    EXPECT_LT(car.HorsepowerCapacityMod, 2);

    car.Throttle = true;
    // The first call only uses up what is left of the timer. Traction goes on the call after,
    // which finds it run out.
    car.LostTractionTimer = 0.01f;
    CheckTractionCapacity(car);
    EXPECT_FALSE(car.LostTraction) << "the timer still ran";
    CheckTractionCapacity(car);
    EXPECT_TRUE(car.LostTraction && car.LostTractionOnce);

    // Only the current loss is cleared. LostTractionOnce stays set, and that alone must stop a
    // second loss although the timer has run out.
    car.LostTraction = false;
    car.LostTractionTimer = -1;
    CheckTractionCapacity(car);
    EXPECT_FALSE(car.LostTraction) << "never a second time";

    car.TireTemp = 10;
    CheckTractionCapacity(car);
    EXPECT_EQ(car.HorsepowerCapacityMod, 2) << "cold tyres halve the capacity";
}

TEST_F(Driving, ReverseLineLockAndTheGearboxDoWhatTheDriverAsks) {
    Vehicle& car = BehindTheLine();
    car.forwardSpeed = 0;
    car.Brake = car.Reverse = car.LostTraction = false;

    car.Gear = Vehicle::Neutral;
    car.ShiftDown = true;
    Shift(car);
    EXPECT_EQ(car.Gear, Vehicle::ReverseGear) << "down from neutral";
    car.ShiftDown = true;
    Shift(car);
    EXPECT_EQ(car.Gear, Vehicle::ReverseGear) << "and no further";

    // Reverse drives the wheels backwards at full factor under throttle and at a fifth of it
    // without.
    for (const auto& [throttle, factor] : {std::pair{true, -1.f}, {false, -0.2f}}) {
        car.Throttle = throttle;
        ProcessVehicleActions(car, 1000);
        EXPECT_EQ(car.RearWheelPowerFactor, factor) << throttle;
    }

    ASSERT_GT(car.GearCount, 2);
    // A single request from first gear must skip second, so the car needs at least three gears.
    car.Gear = 1;
    car.LineLock = true;
    car.ShiftUp = true;
    Shift(car);
    EXPECT_EQ(car.Gear, 3) << "a line-lock burnout holds third";
}

TEST_F(Driving, TheEngineNoteFollowsTheRpmAndDropsAtEachShift) {
    Stage();
    pilot.Launch(0.1);
    ASSERT_GT(Car().GearCount, 2);
    // Stops one short of the top gear, from which there is no further shift. The shifting money
    // adds up over the pass: 50 after the first shift, 100 after the second.
    for (int gear = 1; gear < Car().GearCount; ++gear) {
        game.WaitFor("no shift light", [] { return Car().ShiftLightOn; });
        // Read before the shift, as the mark that the note must fall below by more than 0.1.
        const float pitch = Car().Engine_Sound->pitch;
        EXPECT_GT(pitch, 1.4f) << gear;
        ShiftUp();
        EXPECT_EQ(Car().Gear, gear + 1);
        EXPECT_LT(Car().Engine_Sound->pitch, pitch - 0.1f) << gear;
        EXPECT_EQ(TimingSystem::money.shifting, 50 * gear) << "each shift at the light earns";
    }
}

TEST_F(Driving, TheKillTuneIsQuickerThanTheSafeOne) {
    Change(Build::ProTune, 1);
    const float safe = PlayerRun(game).time;
    Change(Build::ProTune, 4);
    const float kill = PlayerRun(game).time;
    // The margin keeps a trifling difference from passing: if the safe tune ran 8.00 s, the other
    // would have to beat 7.95 s.
    EXPECT_LT(kill, safe - 0.05f);
}

TEST_F(Driving, MoreHorsepowerGivesALowerTime) {
    const float strong = PlayerRun(game).time;
    Change(Build::CylinderHeads, 0);
    Change(Build::EngineBlock, 0);
    EXPECT_GT(PlayerRun(game).time, strong + 0.1f);
}

TEST_F(Driving, OnlyGearsThatTheCarHasCanMakeAChipBad) {
    Stage();
    pilot.Launch(0.1);
    game.Wait(1);
    // Both ratios are tried in the same pass, so the one that blows the engine comes last. The car
    // is put in second each time so that the shift takes it into the third gear just changed.
    for (const auto& [third, blown] : {std::pair{90, false}, {160, true}}) {
        Car().ReadSetup(Build::GearRatio(3).With(Car().VehicleID, third));
        Car().Gear = 2;
        ShiftUp();
        EXPECT_EQ(Car().BlownEngine, blown) << third;
    }
}

TEST_F(Driving, ACarThatDrivesOffBeforeItsTreeIsHeld) {
    EnterRace(game);
    pilot.WaitForCar();
    Play("key z down\nwait 0.02\nkey z up\nkey up down\nwait 8");
    EXPECT_LT(Car().ForwardSpeed(), 0.1f);
    // Allows any place from 0 to 30, so the car may have rolled up to the line but not gone down
    // the track.
    EXPECT_NEAR(Where().z, 15, 15);
}

TEST_F(Driving, SteeringOverTheCentreLineLosesTheRace) {
    // The aid would otherwise work against the steering that this test needs.
    Memory::SteeringAssist = false;
    Stage({.mode = "Computer"});
    pilot.Launch(0.1);
    Play("wait 1\nkey right down");
    game.WaitFor("no crossing", [] { return Where().x > -0.9f; });
    Play("key right up\nwait 0.1");
    EXPECT_EQ(Memory::vehicle[1]->fSteerAngle, 0) << "the keys steer only the player's car";
    game.WaitFor(
        "no result", [] { return Memory::WinnerText == "CROSS CL LEFT, WIN RIGHT >>>>"; }, 30);
}

TEST_F(Driving, OnlyThePlayersOwnJumpSpinTakesAwayHisSteeringAids) {
    Memory::SteeringAssist = Memory::SteeringLock = true;
    EnterRace(game, {.mode = "Computer"});
    pilot.WaitForCar();
    // Tips the car's nose by 20 degrees at a speed of 150 and runs one frame, which is enough for
    // the game to count it as a jump.
    const auto takeOff = [this](Vehicle& car) {
        Object& body = car.Owner();
        body.SetEuler(body.Euler() + Vec3(-20, 0, 0));
        car.VehicleSpeed = 150;
        game.Frame();
        return car.playerJumped;
    };
    // The computer's car goes first, while both aids are still on. After the player's own jump
    // they are off and could no longer show a difference.
    EXPECT_TRUE(takeOff(*Memory::vehicle[1]));
    EXPECT_TRUE(Memory::SteeringAssist && Memory::SteeringLock) << "the computer's spin";

    // Taken before the jump, because the car is still 1500 heavier once the spin has ended.
    const float mass = Car().rigidBody->mass;
    EXPECT_TRUE(takeOff(Car()));
    EXPECT_FALSE(Memory::SteeringAssist || Memory::SteeringLock);
    game.Wait(3.6);
    EXPECT_FALSE(Car().playerJumped);
    EXPECT_FLOAT_EQ(Car().rigidBody->mass, mass + 1500);
}

TEST_F(Driving, TheComputerWaitsPreStagedForThePlayerThenRunsItsPassAndStops) {
    for (const Location track : {Location::dragstrip, Location::street}) {
        EnterRace(game, {.mode = "Computer", .track = track});
        pilot.WaitForCar();
        const Vehicle& computer = *Memory::vehicle[1];
        const LaneTiming& its = TimingSystem::Of(Lane::Right);
        game.WaitFor("no burnout", [&] { return computer.LostTraction; });
        game.WaitFor(
            "no pre-stage", [&] { return its.preStaged; }, 60);
        // Ten seconds in the first beam show that the computer is waiting for the player and not
        // just slow to roll forward.
        game.Wait(10);
        EXPECT_FALSE(its.staged) << static_cast<int>(track);

        pilot.Burnout();
        pilot.Stage();
        pilot.Launch(0.1);
        game.WaitFor(
            "no shift", [&] { return computer.Gear >= 2; }, 5);
        pilot.RunToFinish();
        pilot.Stop();
        game.WaitFor(
            "no time", [] { return Memory::ETRight > 0; }, 30);
        game.WaitFor(
            "no stop", [&] { return computer.ForwardSpeed() < 0.1f; }, 30);
        EXPECT_GT(computer.Owner().Position().z, Mark::QuarterMile);
        // Leaving ends this race so that the loop can enter the next one on the other track.
        pilot.Leave();
    }
}

TEST_F(Driving, OnlyThePlayersOwnEarlyStagingCostsHimTheCourtesyMoney) {
    EnterRace(game, {.mode = "Computer"});
    pilot.WaitForCar();
    const int courtesy = TimingSystem::money.courtesy;
    ASSERT_GT(courtesy, 0);
    // The right car stands in for another player's, which this client only shows.
    Vehicle& right = *Memory::vehicle[1];
    right.CompType = CarData::PlayerCar;
    right.isMine = false;
    TreeLamps::SetStaged(Lane::Right, true);
    game.Wait(0.5);
    EXPECT_EQ(TimingSystem::money.courtesy, courtesy);
    // The lamp is still lit and only the ownership changes, so the loss of the money in the next
    // frame can come from nothing else.
    right.isMine = true;
    game.Frame();
    EXPECT_EQ(TimingSystem::money.courtesy, 0);
}

TEST_F(Driving, TheLaneLockHoldsTheCarOnceTheSetUpHasLetItGo) {
    EXPECT_EQ(Vehicle::ShouldCenter(-4), "Left");
    EXPECT_EQ(Vehicle::ShouldCenter(7.77f), "Right");
    EXPECT_EQ(Vehicle::ShouldCenter(-1), "");
    EXPECT_TRUE(Vehicle::ShouldRotate(-0.001f));
    EXPECT_FALSE(Vehicle::ShouldRotate(0.00005f));
    Memory::SteeringAssist = true;
    // The lock reaches to 625 down the track and no further, does not apply as far out as x = -11,
    // and needs the steering aid.
    EXPECT_TRUE(Vehicle::ShouldLockRotation({-4, 0, 625}));
    EXPECT_FALSE(Vehicle::ShouldLockRotation({-4, 0, 626}));
    EXPECT_FALSE(Vehicle::ShouldLockRotation({-11, 0, 0}));
    Memory::SteeringAssist = false;
    EXPECT_FALSE(Vehicle::ShouldLockRotation({-4, 0, 0}));

    EnterRace(game);
    pilot.WaitForCar();
    // A reference, so each check below reads the body's constraints as they are at that moment.
    const BodyConstraints& constraints = Car().rigidBody->constraints;
    Car().UnlockRB();
    EXPECT_EQ(constraints, BodyConstraints::None);
    // While this flag is set, the routine started on the next line keeps waiting. Once it is
    // cleared, one frame is enough to put the car on its rail.
    Memory::LockedCar = true;
    Car().Run(Car().DoLock());
    game.Wait(0.5);
    EXPECT_EQ(constraints, BodyConstraints::None);
    Memory::LockedCar = false;
    game.Frame();
    EXPECT_EQ(constraints, BodyConstraints::Rail);
}

TEST_F(Driving, AParachuteOpensOnlyPastHalfDistanceAndAboveSpeed25) {
    Change(Build::Brakes, 5);
    Stage();
    // The car reads its speed a frame late, so the request waits for a frame at speed.
    const auto launch = [&](float z, float speed) {
        Car().Owner().SetPosition({Where().x, Where().y, z});
        Car().rigidBody->velocity.z = speed;
        game.Frame();
        Car().DeployChute = true;
    };
    // Gives the speed lost in one second from 50. The run at 100, short of half distance, measures
    // the loss without a parachute, and the one at 300 must lose over 5 more.
    const auto lossInASecond = [&](float z) {
        launch(z, 50);
        game.Wait(1);
        return 50 - Car().ForwardSpeed();
    };
    const ChuteAnimation& chute = *Car().Chute->GetBelow<ChuteAnimation>();
    Play("key space up");
    EXPECT_GT(lossInASecond(300), lossInASecond(100) + 5);
    // Holding space for 3 s slows the car, after which the parachute must be in and the request
    // gone. The last case then starts clean, far enough down the track but at 20, below the speed
    // needed.
    Play("key space down\nwait 3");
    EXPECT_FALSE(Car().DeployChute || chute.Deploy);
    launch(300, 20);
    game.Frame();
    EXPECT_FALSE(chute.Deploy);
}

TEST_F(Driving, AReplayRepeatsThePathAndTheLamps) {
    PlayerRun(game);
    // A copy, so that nothing the replay does to the recording can alter what it is compared with.
    const std::vector<VehicleReplay> recorded = Memory::RecordLane.left;
    const int frames = Memory::RecordTotalFrames.left;
    game.Tap("ReplayChangeIcon");
    game.WaitFor("no replay", [] { return Memory::Replay && Memory::vehicle[0] && Memory::iReplay > 5; });
    int greenFrames = 0;
    while (Memory::iReplay < frames - 2) {
        game.Frame();
        // The counter already points to the next frame here, so the one on show is the one before
        // it.
        const VehicleReplay& frame = recorded[Memory::iReplay - 1];
        ASSERT_LT(glm::distance(Where(), frame.position), 1e-3f) << Memory::iReplay;
        ASSERT_EQ(TimingSystem::Of(Lane::Left).staged, frame.stage);
        ASSERT_EQ(TimingSystem::Of(Lane::Left).phase, frame.lightIndex);
        greenFrames += frame.lightIndex == TreePhase::Green;
    }
    // Shows that the replay went well past the green. Without this, a recording of a few frames
    // would pass the loop above.
    EXPECT_GT(greenFrames, 600);
}

}  // namespace
}  // namespace kestrune
