#include "race/scene/PrecisionTimingSystem.h"

#include <algorithm>

#include "core/Memory.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "race/scene/DriverInput.h"
#include "race/timing/Options.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr Key ThrottleKey = Key::Up, BrakeKey = Key::Space, ReverseKey = Key::Down, PurgeKey = Key::P;
constexpr Key ShiftUpKey = Key::Z, ShiftDownKey = Key::X, TransBrakeKey = Key::T, ChuteKey = Key::W;
constexpr Key DrivingKeys[] = {ThrottleKey, BrakeKey,     ReverseKey,    PurgeKey,
                               ShiftUpKey,  ShiftDownKey, TransBrakeKey, ChuteKey};

}  // namespace

void PrecisionTimingSystem::OnFrame() {
    const Handle<DriverInput> touches = Owner().Get<DriverInput>();
    if (Device::IsPhone() || !touches->Enabled() || Memory::LockedCar || Memory::Replay) return;

    Vehicle& car = *Owner().Get<Vehicle>();
    car.Throttle |= Input::Held(ThrottleKey);
    car.Brake |= Input::Held(BrakeKey);
    car.Purge |= Input::Held(PurgeKey);
    car.Reverse = Input::Held(ReverseKey);
    car.ShiftUp |= Input::Released(ShiftUpKey);
    car.ShiftDown |= Input::Released(ShiftDownKey);
    car.DeployChute |= car.ShowChute && Input::Released(ChuteKey);
    touches->ShiftIcon |= Input::Held(ShiftUpKey) || Input::Held(ShiftDownKey);

    const bool wanted = Input::Pressed(TransBrakeKey) || (car.Brake && !Input::Released(TransBrakeKey));
    car.TransBrake = wanted && car.ShowTransBrake && Options::GamemodeAllowsTransBrake();

    if (std::ranges::count_if(DrivingKeys, Input::Held) >= 2) DriverInput::DestroyBio = true;
}

}  // namespace kestrune
