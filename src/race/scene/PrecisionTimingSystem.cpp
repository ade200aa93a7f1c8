#include "race/scene/PrecisionTimingSystem.h"

#include <algorithm>

#include "core/Memory.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "race/scene/DriverInput.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr Key ThrottleKey = Key::Up, BrakeKey = Key::Space, ReverseKey = Key::Down, PurgeKey = Key::P;
constexpr Key ShiftUpKey = Key::Z, ShiftDownKey = Key::X, TransBrakeKey = Key::T, ChuteKey = Key::W;
constexpr Key DrivingKeys[] = {ThrottleKey, BrakeKey,     ReverseKey,    PurgeKey,
                               ShiftUpKey,  ShiftDownKey, TransBrakeKey, ChuteKey};

bool HasKeys() { return !Device::IsPhone(); }

}  // namespace

bool PrecisionTimingSystem::ShiftKeyHeld() {
    return HasKeys() && (Input::Held(ShiftUpKey) || Input::Held(ShiftDownKey));
}

void PrecisionTimingSystem::OnFrame() {
    // Only the player's own car in a live run. No key frees a car held at the line.
    if (!HasKeys() || !Owner().Get<DriverInput>()->Enabled() || Memory::LockedCar || Memory::Replay) return;
    CheckInputs();
}

/// The trans brake key works on what the brake has made of the trans brake. While a finger is down, the trans brake
/// is the fingers'.
void PrecisionTimingSystem::CheckInputs() {
    Vehicle& car = *Owner().Get<Vehicle>();
    car.Throttle |= Input::Held(ThrottleKey);
    car.Brake |= Input::Held(BrakeKey);
    car.Reverse = Input::Held(ReverseKey);
    if (Input::Touches().empty()) car.TransBrake = car.Brake && car.ShowTransBrake;
    car.Purge |= Input::Held(PurgeKey);
    car.ShiftUp |= Input::Released(ShiftUpKey);
    car.ShiftDown |= Input::Released(ShiftDownKey);
    if (car.ShowTransBrake && Input::Pressed(TransBrakeKey)) {
        car.TransBrake = true;
    } else if (car.ShowTransBrake && Input::Released(TransBrakeKey)) {
        car.TransBrake = false;
    }
    if (Input::Released(ChuteKey) && car.ShowChute) car.DeployChute = true;
    if (std::ranges::count_if(DrivingKeys, Input::Held) >= 2) DriverInput::DestroyBio = true;
}

}  // namespace kestrune
