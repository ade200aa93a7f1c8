#include "race/scene/PrecisionTimingSystem.h"

#include <algorithm>
#include <span>

#include "core/Memory.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "race/scene/DriverInput.h"
#include "race/scene/TouchZones.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using enum Touch::Phase;
using ZoneTest = bool (*)(const Touch&);

constexpr Key ThrottleKey = Key::Up, BrakeKey = Key::Space, ReverseKey = Key::Down, PurgeKey = Key::P;
constexpr Key ShiftUpKey = Key::Z, ShiftDownKey = Key::X, TransBrakeKey = Key::T, ChuteKey = Key::W;
constexpr Key DrivingKeys[] = {ThrottleKey, BrakeKey,     ReverseKey,    PurgeKey,
                               ShiftUpKey,  ShiftDownKey, TransBrakeKey, ChuteKey};
constexpr size_t CountedFingers = 2;  ///< a third finger drives nothing

bool HasKeys() { return !Device::IsPhone(); }

/// A finger on an edge is outside. The far edges are summed as shares before they are scaled, so that each lands where
/// the share that it names does.
bool Inside(const Rect& zone, const Touch& touch) {
    const Vec2 near = Vec2(zone.x, zone.y) * ScreenSize(),
               far = Vec2(zone.x + zone.width, zone.y + zone.height) * ScreenSize();
    const Vec2 at = touch.position;
    return at.x > near.x && at.x < far.x && at.y > near.y && at.y < far.y;
}

std::span<const Touch> Fingers() {
    const std::span<const Touch> all = Input::Touches();
    return all.first(std::min(all.size(), CountedFingers));
}

/// The finger that decides a zone: the first finger if it lies there, else the second.
const Touch* Candidate(std::span<const Touch> fingers, ZoneTest inZone) {
    const auto found = std::ranges::find_if(fingers, inZone);
    return found == fingers.end() ? nullptr : &*found;
}

/// A pedal is down while its finger stays in its zone, and comes up as the finger lifts or leaves.
bool Holds(std::span<const Touch> fingers, ZoneTest inZone) {
    const Touch* finger = Candidate(fingers, inZone);
    return finger && !finger->Lifted();
}

/// A finger that lands on the chute or lifts from it; one that rests there lets the other finger be looked at.
bool TapsChute(std::span<const Touch> fingers) {
    return std::ranges::any_of(fingers, [](const Touch& finger) {
        return PrecisionTimingSystem::TouchChute(finger) && (finger.phase == Began || finger.phase == Ended);
    });
}

void RequestChute(Vehicle& car) {
    if (car.ShowChute) car.DeployChute = true;
}

/// Each finger that lands on the shifter shifts once, the way the car has turned the shifter.
void Shift(Vehicle& car, DriverInput& driverInput) {
    if (driverInput.ShiftDirection != 1) {
        car.ShiftDown = true;
        return;
    }
    car.ShiftUp = true;
    driverInput.DisableAutoShiftDuringRace();
}

/// The keys after the fingers: the trans brake key works on what the brake has made of the trans brake.
void CheckKeys(Vehicle& car) {
    car.Reverse = Input::Held(ReverseKey);
    car.ShiftUp |= Input::Released(ShiftUpKey);
    car.ShiftDown |= Input::Released(ShiftDownKey);
    if (car.ShowTransBrake && Input::Pressed(TransBrakeKey)) {
        car.TransBrake = true;
    } else if (car.ShowTransBrake && Input::Released(TransBrakeKey)) {
        car.TransBrake = false;
    }
    if (Input::Released(ChuteKey)) RequestChute(car);
    if (std::ranges::count_if(DrivingKeys, Input::Held) >= 2) DriverInput::DestroyBio = true;
}

}  // namespace

bool PrecisionTimingSystem::TouchGas(const Touch& touch) { return Inside(TouchZone::Throttle, touch); }
bool PrecisionTimingSystem::TouchBrake(const Touch& touch) { return Inside(TouchZone::Brake, touch); }
bool PrecisionTimingSystem::TouchShift(const Touch& touch) { return Inside(TouchZone::Shift, touch); }
bool PrecisionTimingSystem::TouchPurge(const Touch& touch) { return Inside(TouchZone::Purge, touch); }
bool PrecisionTimingSystem::TouchChute(const Touch& touch) { return Inside(TouchZone::Chute, touch); }

bool PrecisionTimingSystem::ShiftKeyHeld() {
    return HasKeys() && (Input::Held(ShiftUpKey) || Input::Held(ShiftDownKey));
}

void PrecisionTimingSystem::OnFrame() {
    // Only the player's own car in a live run. Neither a finger nor a key frees a car held at the line.
    if (!Owner().Get<DriverInput>()->Enabled() || Memory::LockedCar || Memory::Replay) return;
    CheckInputs();
}

void PrecisionTimingSystem::CheckInputs() {
    Vehicle& car = *Owner().Get<Vehicle>();
    const std::span<const Touch> fingers = Fingers();
    // A phone without a finger keeps the pedals as the last finger left them as it lifted.
    if (!fingers.empty() || HasKeys()) {
        const auto held = [](Key key) { return HasKeys() && Input::Held(key); };
        car.Throttle = held(ThrottleKey) || Holds(fingers, TouchGas);
        car.Brake = held(BrakeKey) || Holds(fingers, TouchBrake);
        car.Purge = held(PurgeKey) || Holds(fingers, TouchPurge);
    }
    if (const Touch* shifter = Candidate(fingers, TouchShift); shifter && shifter->phase == Began)
        Shift(car, *Owner().Get<DriverInput>());
    if (TapsChute(fingers)) RequestChute(car);

    car.TransBrake = car.Brake && car.ShowTransBrake;
    if (HasKeys()) CheckKeys(car);
}

}  // namespace kestrune
