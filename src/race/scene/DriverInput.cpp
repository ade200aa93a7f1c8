#include "race/scene/DriverInput.h"

#include <algorithm>
#include <optional>

#include "core/Memory.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/scene/PrecisionTimingSystem.h"
#include "race/scene/TouchZones.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using enum Touch::Phase;

/// Purging is for the line: a car that moves faster than this, in m/s, does not purge.
constexpr float PurgeSpeedLimit = 5;

/// A finger in the box, which holds its bottom and left edges. The far edges are summed as shares before they are
/// scaled, so that each lands where the share that it names does.
bool In(const Rect& zone, const Touch& touch) {
    const Vec2 near = Vec2(zone.x, zone.y) * ScreenSize(),
               far = Vec2(zone.x + zone.width, zone.y + zone.height) * ScreenSize();
    const Vec2 at = touch.position;
    return at.x >= near.x && at.x < far.x && at.y >= near.y && at.y < far.y;
}

bool AnyIn(const Rect& zone, Touch::Phase phase) {
    return std::ranges::any_of(Input::Touches(),
                               [&](const Touch& touch) { return In(zone, touch) && touch.phase == phase; });
}

bool AnyIn(const Rect& zone) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) { return In(zone, touch); });
}

/// A car with a trans brake, in a mode that allows one, holds it while a finger is on the brake, the lifting one
/// included, and lets it go once the fingers left are all elsewhere; with no finger at all it stays as it was. Where
/// the brake cannot hold it, a finger that lifts from the brake still lets it go.
bool TransBrakeOf(const Vehicle& car) {
    bool transBrake = car.TransBrake;
    std::optional<bool> held;
    const bool allowed = car.ShowTransBrake && Options::GamemodeAllowsTransBrake();
    for (const Touch& touch : Input::Touches()) {
        if (transBrake && touch.phase == Ended && In(TouchZone::Brake, touch)) transBrake = false;
        if (allowed) held = held.value_or(false) || In(TouchZone::Brake, touch);
    }
    return held.value_or(transBrake);
}

}  // namespace

bool DriverInput::isRaceStarted() {
    const int phase = TimingSystem::Of(Memory::Lane).phase;
    return phase == TreePhase::Green || phase == TreePhase::Red;
}

void DriverInput::OnStart() {
    vehicle_ = Owner().Get<Vehicle>();
    switch (Memory::AutoshiftLevel) {
        case 1: shiftDelay_ = 0.05f; break;
        case 2: shiftDelay_ = Random::Float(0.02f, 0.2f); break;
        default: Memory::AutoShift = false;
    }
}

void DriverInput::OnFrame() {
    if (Memory::LockedCar) {
        vehicle_->Brake = true;
        vehicle_->Throttle = false;
        vehicle_->Gear = Vehicle::Neutral;
    } else if (!Memory::Replay) {
        ProcessTouchInput();
        Autoshift();
    }
}

void DriverInput::ProcessTouchInput() {
    Vehicle& car = *vehicle_;
    if (Input::Touches().size() >= 2) DestroyBio = true;
    // A shift and the chute come as the finger lifts inside their box, so that one that slides away gives neither.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Ended) continue;
        if (In(TouchZone::Shift, touch)) Shift();
        if (In(TouchZone::Chute, touch) && car.ShowChute) car.DeployChute = true;
    }
    car.TransBrake = TransBrakeOf(car);
    car.Throttle = AnyIn(TouchZone::Throttle);
    car.Brake = AnyIn(TouchZone::Brake);
    car.Purge = AnyIn(TouchZone::Purge) && glm::length(car.rigidBody->velocity) < PurgeSpeedLimit;
    ShiftIcon = AnyIn(TouchZone::Shift, Stationary) || PrecisionTimingSystem::ShiftKeyHeld();

    // The car stands while its tyre pressure is set.
    car.ShowTirePressureDown = car.ShowTirePressure && AnyIn(TouchZone::TirePressureDown, Stationary);
    car.ShowTirePressureUp = car.ShowTirePressure && AnyIn(TouchZone::TirePressureUp, Stationary);
    if ((car.ShowTirePressureDown || car.ShowTirePressureUp) && car.VehicleSpeed > 1) {
        car.Brake = true;
        car.Gear = Vehicle::Neutral;
    }
}

void DriverInput::Shift() {
    if (ShiftDirection != 1) {
        vehicle_->ShiftDown = true;
        return;
    }
    vehicle_->ShiftUp = true;
    DisableAutoShiftDuringRace();
}

void DriverInput::DisableAutoShiftDuringRace() {
    if (raceStarted_) Memory::AutoShift = false;
}

void DriverInput::Autoshift() {
    if (!Memory::AutoShift) return;
    raceStarted_ = raceStarted_ || isRaceStarted();
    if (!raceStarted_ || vehicle_->EngineRPM <= vehicle_->ShiftRPM) return;
    shiftTimer_ += Time::Delta();
    if (shiftTimer_ <= shiftDelay_) return;
    vehicle_->ShiftUp = true;
    shiftTimer_ = 0;
}

}  // namespace kestrune
