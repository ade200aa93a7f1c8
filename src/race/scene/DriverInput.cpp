#include "race/scene/DriverInput.h"

#include <algorithm>

#include "core/Memory.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/scene/TouchZones.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr float PurgeBelowSpeed = 5;

/// Whether a finger is in the zone, in that phase if one is given.
bool Touched(const Rect& zone, std::optional<Touch::Phase> phase = std::nullopt) {
    const Rect box = At(zone.x, zone.y, zone.width, zone.height);
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return box.Contains(touch.position) && touch.phase == phase.value_or(touch.phase);
    });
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
    using enum Touch::Phase;
    Vehicle& car = *vehicle_;
    if (Input::Touches().size() >= 2) DestroyBio = true;

    car.Throttle = Touched(TouchZone::Throttle);
    car.Brake = Touched(TouchZone::Brake);
    car.Purge = Touched(TouchZone::Purge) && glm::length(car.RigidBodyVelocity) < PurgeBelowSpeed;
    if (car.ShowChute && Touched(TouchZone::Chute, Ended)) car.DeployChute = true;

    ShiftIcon = Touched(TouchZone::Shift, Stationary);
    if (Touched(TouchZone::Shift, Ended)) {
        (ShiftDirection == 1 ? car.ShiftUp : car.ShiftDown) = true;
        // A driver who shifts for himself during the race is left to it.
        if (ShiftDirection == 1 && raceStarted_) Memory::AutoShift = false;
    }

    // Without any finger the trans brake stays as it is: the launch takes a finger on the throttle.
    if (Touched(TouchZone::Brake, Ended)) car.TransBrake = false;
    if (!Input::Touches().empty() && car.ShowTransBrake && Options::GamemodeAllowsTransBrake())
        car.TransBrake = car.Brake;

    car.ShowTirePressureDown = car.ShowTirePressure && Touched(TouchZone::TirePressureDown, Stationary);
    car.ShowTirePressureUp = car.ShowTirePressure && Touched(TouchZone::TirePressureUp, Stationary);
    if ((car.ShowTirePressureDown || car.ShowTirePressureUp) && car.VehicleSpeed > 1) {
        car.Brake = true;
        car.Gear = Vehicle::Neutral;
    }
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
