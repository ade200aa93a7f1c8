/*
 * Drives a car through a run by watching its position, speed and lane timing each frame and
 * working the pedals to suit. Pass calls the stages in a fixed order, and each builds on the last:
 * Stage leaves the car held on the brake, Launch swaps the brake for full throttle, and Stop ends
 * with both pedals free. All waits go through Driver::WaitFor, so a stage that cannot finish
 * throws.
 */
#include "driver/Pilot.h"

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "driver/Driver.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/scene/TouchZones.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr double LongWait = 120;  ///< seconds
constexpr double Rollout = 0.57;  ///< seconds that the starter car takes to leave the stage beam

struct Control {
    Key key;
    Rect zone;
    int finger;
};

// Throttle and chute share finger 0, brake and shifter finger 1. On a phone the one must be let go
// before the other is used.
constexpr Control Throttle{Key::Up, TouchZone::Throttle, 0};
constexpr Control Brake{Key::Space, TouchZone::Brake, 1};
constexpr Control Shifter{Key::Z, TouchZone::Shift, 1};
constexpr Control Chute{Key::W, TouchZone::Chute, 0};

void Hold(Driver& driver, const Control& control, bool down) {
    if (!Device::IsPhone()) return InputFeed::KeyChange(control.key, down);
    const Vec2 center = control.zone.Center();
    // The zones measure y from the bottom and Finger from the top, so a centre at 0.2 is touched
    // at 0.8.
    driver.Finger(control.finger, down ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
                  {center.x, 1 - center.y});
}

void Flick(Driver& driver, const Control& control) {
    for (bool down : {true, false}) {
        Hold(driver, control, down);
        driver.Frame();
    }
}

Vehicle& Car() { return *Memory::vehicle[0]; }
LaneTiming& OwnLane() { return TimingSystem::Of(Memory::Lane); }
// Negative before the stage line and growing towards the finish; the stages below rely on this.
float FrontAxleZ() { return Car().Owner().FindBelow("Stage")->Position().z; }

}  // namespace

void Pilot::Pass(double reaction) {
    WaitForCar();
    Burnout();
    Stage();
    Launch(reaction);
    RunToFinish();
    Stop();
}

void Pilot::Leave() {
    driver_.WaitFor(
        "no back button", [this] { return driver_.FindButton("Back"); }, LongWait);
    driver_.Tap("Back");
    driver_.WaitFor("no menu scene", [] { return Scenes::Current() == SceneName::Menu; });
    driver_.Frame();
}

void Pilot::WaitForCar() {
    driver_.WaitFor(
        "no car to drive", [] { return TimingSystem::instance && Memory::vehicle[0] && !Memory::LockedCar; }, LongWait);
    driver_.Wait(1);
}

void Pilot::Burnout() {
    // Narrow tyres cool down fastest on the way to the line.
    const float heat = Car().Digit(Build::RearTire) <= 5 ? 150 : 110;
    Pedals(true, true);
    // Ends when the tyres are hot or the car has crept to within 12 of the line, whichever comes
    // first.
    driver_.WaitFor(
        "no burnout", [heat] { return Car().TireTemp >= heat || FrontAxleZ() > -12; }, 20);
    Pedals(false, true);
    driver_.Wait(0.7);
}

void Pilot::Stage() {
    RollUntil("no pre-stage", OwnLane().preStaged);
    // Courtesy: the other car gets a while to pre-stage too.
    const LaneTiming& other = TimingSystem::Of(Opposite(Memory::Lane));
    // Well inside LongWait, so an opponent who never pre-stages ends the courtesy without failing
    // the pass.
    const double patience = Time::Now() + 20;
    driver_.WaitFor(
        "no end of waiting",
        [&] { return Options::OnlyOneRacer() || other.preStaged || other.staged || Time::Now() > patience; }, LongWait);
    RollUntil("no stage", OwnLane().staged);
}

// `beam` is a reference into the lane's timing, so every frame reads its current state.
void Pilot::RollUntil(const char* what, bool& beam) {
    driver_.WaitFor(
        what,
        [&] {
            const float distance = -FrontAxleZ();
            // The wanted speed falls with the distance: 4 at 10 away, 1.5 at 2 away, and a crawl
            // of 0.35 from 0.85 on. Throttle is given only beyond 7 and below speed 3, where the
            // wanted speed is 4, so it never meets the brake.
            const float wanted = std::clamp(distance - 0.5f, 0.35f, 4.f);
            Pedals(distance > 7 && Car().forwardSpeed<3, Car().forwardSpeed> wanted);
            return beam;
        },
        LongWait);
    Pedals(false, true);
    driver_.Wait(0.2);
}

void Pilot::Launch(double reaction) {
    driver_.WaitFor(
        "no tree", [] { return OwnLane().phase != TreePhase::Idle; }, LongWait);
    // Relies on the order of TreePhase, in which the pro tree's phases come last.
    const bool pro = OwnLane().phase >= TreePhase::ProStarted;
    // The car needs the rollout time to clear the beam, so the brake goes early: for a reaction of
    // 0.15 s, 0.15 - 0.57 puts it 0.42 s before the green.
    const double release =
        OwnLane().stageCount + (pro ? Memory::ProGreenTime : SportsmanGreenTime) + reaction - Rollout;
    Pedals(true, true);
    driver_.WaitFor(
        "no green", [release] { return TimingSystem::instance->SyncedTime >= release; }, LongWait);
    Pedals(true, false);
}

void Pilot::RunToFinish() {
    // A test pass is judged at the quarter mile, whatever its distance.
    const float finish = Memory::GameSubScreen == "TandT" ? Mark::QuarterMile : TimingSystem::RaceDistance;
    double nextShift = Time::Now() + 0.5;
    driver_.WaitFor(
        "no finish",
        [&] {
            const Vehicle& car = Car();
            Pedals(!car.LostTraction, false);
            if ((car.ShiftLightOn || car.OnLimiter) && !car.LostTraction && car.Gear < car.GearCount &&
                Time::Now() > nextShift) {
                // Flick runs two frames of its own inside this condition. The 0.4 s pause keeps a
                // shift light that is still on from causing a second shift.
                Flick(driver_, Shifter);
                nextShift = Time::Now() + 0.4;
            }
            return FrontAxleZ() > finish + 10;
        },
        LongWait);
}

void Pilot::Stop() {
    Pedals(false, true);
    // The throttle's release gets a frame before the chute is pressed with the same finger.
    driver_.Frame();
    if (Car().ShowChute) Flick(driver_, Chute);
    driver_.WaitFor(
        "no stop", [] { return Car().ForwardSpeed() < 0.2f; }, LongWait);
    Pedals(false, false);
    driver_.Frame();
}

void Pilot::Pedals(bool throttle, bool brake) {
    // Hold is called only when a pedal changes, so the stages may call this every frame. A new
    // Pilot takes both pedals to be up.
    if (std::exchange(brake_, brake) != brake) Hold(driver_, Brake, brake);
    if (std::exchange(throttle_, throttle) != throttle) Hold(driver_, Throttle, throttle);
}

}  // namespace kestrune
