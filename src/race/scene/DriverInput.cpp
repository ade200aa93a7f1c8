#include "race/scene/DriverInput.h"

#include <algorithm>

#include "core/Memory.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/scene/PrecisionTimingSystem.h"
#include "race/scene/TouchZones.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

/// Whether a finger rests in the zone, which holds its bottom and left edges.
bool Rests(const Rect& zone) {
    const Rect box = At(zone.x, zone.y, zone.width, zone.height);
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return box.Contains(touch.position) && touch.phase == Touch::Phase::Stationary;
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
    Vehicle& car = *vehicle_;
    if (Input::Touches().size() >= 2) DestroyBio = true;
    ShiftIcon = Rests(TouchZone::Shift) || PrecisionTimingSystem::ShiftKeyHeld();

    // The car stands while its tyre pressure is set.
    car.ShowTirePressureDown = car.ShowTirePressure && Rests(TouchZone::TirePressureDown);
    car.ShowTirePressureUp = car.ShowTirePressure && Rests(TouchZone::TirePressureUp);
    if ((car.ShowTirePressureDown || car.ShowTirePressureUp) && car.VehicleSpeed > 1) {
        car.Brake = true;
        car.Gear = Vehicle::Neutral;
    }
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
