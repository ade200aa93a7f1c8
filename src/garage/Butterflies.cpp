/*
 * Swings the plates open at a steady rate while the car above them has throttle or R is held, and
 * back towards closed otherwise, then writes the angle to the object's local rotation.
 */
#include "garage/Butterflies.h"

#include "core/Memory.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "vehicle/Vehicle.h"

namespace kestrune {

void Butterflies::OnFrame() {
    constexpr float Open = -90, DegreesPerSecond = 360;
    const Handle<Vehicle> car = Owner().GetAbove<Vehicle>();
    if (!car) return;
    // Wide open, every other frame pulls them back, which makes them flutter.
    if (rotation_ > Open && (car->Throttle || Input::Held(Key::R))) {
        // At 360 degrees a second, the 90 degrees take a quarter of a second.
        rotation_ -= DegreesPerSecond * Time::Delta();
    } else if (rotation_ < 0) {
        rotation_ += DegreesPerSecond * Time::Delta();
    }
    const Vec3 parent = Owner().Parent()->LocalEuler();
    Owner().SetLocalEuler({rotation_, parent.y + (car->GetVehicleBodyId() == 79 ? 180 : 0), parent.z});
}

}  // namespace kestrune
