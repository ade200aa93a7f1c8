/*
 * Watches for a car that lies tipped and slow, and sets it upright after five seconds. Automatic
 * and manual flips share RightCar, which restarts the automatic wait in both cases.
 */
#include "race/scene/CarSelfRighting.h"

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

constexpr double WaitTime = 5;
constexpr double ManualWaitTime = 1.5;
constexpr float VelocityThreshold = 5;
constexpr float LeastUprightness = 0.125f;

}  // namespace

void CarSelfRighting::OnFrame() {
    if (Memory::AREnabled && Scenes::Current() == SceneName::Menu) return;
    // An upward share of 0.125 means a tilt of about 83 degrees, so a car must lie almost on its
    // side to count as tipped.
    if (Owner().Up().y > LeastUprightness || glm::length(Owner().Get<RigidBody>()->velocity) > VelocityThreshold) {
        lastOkTime_ = Time::Now();
    }
    if (Time::Now() > lastOkTime_ + WaitTime) RightCar(false);
}

void CarSelfRighting::RightCar(bool isManualFlip) {
    if (isManualFlip) {
        // A manual request within 1.5 seconds of the last is dropped.
        if (Time::Now() <= manualFlipTime_ + ManualWaitTime) return;
        ResetManualFlipTime();
    }
    Object& car = Owner();
    // Lifted by one unit and turned to keep its heading.
    car.SetPose({car.Position() + Axis::Up, LookRotation(car.Forward())});
    // A car that stands on its nose or tail is nudged over.
    car.Get<RigidBody>()->velocity = Normalized({car.Up().x, 0, car.Up().z});
    lastOkTime_ = Time::Now();
}

void CarSelfRighting::ResetManualFlipTime() { manualFlipTime_ = Time::Now(); }

}  // namespace kestrune
