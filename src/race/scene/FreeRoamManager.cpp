/*
 * Times how long the flip button is held and, after two seconds, sets the car back at the spawn
 * point, at rest. ResetSpawnButtonPressed has to be called in each frame of the hold, since
 * OnFrame uses up its mark.
 */
#include "race/scene/FreeRoamManager.h"

#include "core/Memory.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "race/scene/CarSelfRighting.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr float HoldToRespawn = 2;  ///< seconds

void Respawn(Object& car, Vec3 position) {
    car.SetPose({position});
    car.Get<RigidBody>()->velocity = car.Get<RigidBody>()->angularVelocity = {};
    car.Get<CarSelfRighting>()->ResetManualFlipTime();
}

}  // namespace

void FreeRoamManager::Init() { Memory::SteeringAssist = Memory::SteeringLock = false; }

float FreeRoamManager::ResetSpawnButtonPressed() {
    isFlipButtonHeld_ = true;
    return spawnTimer_ / HoldToRespawn;
}

void FreeRoamManager::OnWake() {
    if (instance) return Destroy();
    instance = this;
    // Nothing is timed here, and the last run must not be paid again on the way out.
    TimingSystem::ForgetRun();
}

void FreeRoamManager::OnFrame() {
    // One frame without the mark zeroes the timer, so two holds of 1.5 seconds do not add up.
    spawnTimer_ = std::exchange(isFlipButtonHeld_, false) ? spawnTimer_ + Time::Delta() : 0;
    if (spawnTimer_ <= HoldToRespawn) return;
    // A finger that stays down begins a new hold.
    spawnTimer_ = 0;
    if (Memory::vehicle[0]) Respawn(Memory::vehicle[0]->Owner(), SpawnPoint ? SpawnPoint->Position() : Axis::Up);
}

}  // namespace kestrune
