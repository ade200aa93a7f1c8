#pragma once

#include "core/Memory.h"
#include "platform/scene/Time.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

// The driving model. `Vehicle` calls these in a fixed order, some on each physics step and some on each frame.
// Speeds are m/s unless they are `VehicleSpeed`.
namespace kestrune {

/// The beams and tree of a lane. Where nothing is timed, and for a car without a lane, they are all idle, whatever
/// the last race left behind.
inline const LaneRun& RunOf(Lane lane) {
    static const LaneRun Idle;
    return TimingSystem::instance && lane != Lane::None ? TimingSystem::Of(lane) : Idle;
}
inline bool IsInBeams(const Vehicle& car) { return RunOf(car.Lane).preStaged || RunOf(car.Lane).staged; }
inline bool IsHeldByTransBrake(const Vehicle& car) { return car.TransBrake || car.TransBrakeDelay > 0; }
/// A force lasts one step, so one that is added on every frame is scaled by this.
inline float StepsInFrame() { return Time::Delta() / Time::PhysicsStep; }

// Power.cpp

/// The power that reaches the wheels in this step, after the adder, its controller and the ignition.
float CalculateWheelPower(Vehicle& car);
void ApplyThrottle(Vehicle& car, float wheelPower);
void DetermineRearWheelTorque(Vehicle& car, RaycastWheel& wheel);
void BuildBoost(Vehicle& car);

// EngineSpeed.cpp

void UpdateEngineSpeed(Vehicle& car);
void UpdateBlownEngine(Vehicle& car);

// Gearbox.cpp

/// The ratio in use, the shown speed and the shift light.
void ReadGearbox(Vehicle& car);
void Shift(Vehicle& car);

// Traction.cpp

void SetFrontWheelFriction(Vehicle& car, float side, float forward);
void SetRearWheelFriction(Vehicle& car, float side, float forward);
void CalculateRearWheelFriction(Vehicle& car);
void ApplyWheelFrictionByType(Vehicle& car);
void CheckTractionCapacity(Vehicle& car);
void CoolDownTires(Vehicle& car);
void ApplyWheelieForces(Vehicle& car);
void WheelieGlitchCorrection(Vehicle& car);
void ApplyAntirollBar(Vehicle& car);
void DoWalk(Vehicle& car);

// Steering.cpp

void ReadSteeringInput(Vehicle& car);
void DetermineFrontWheelSteering(Vehicle& car);
void ApplyPlayerAIControl(Vehicle& car);

// Actions.cpp

/// Brakes a car that would drive down the strip before its tree.
void HoldEarlyStart(Vehicle& car);
/// Picks the one thing that the car does in this step.
void ProcessVehicleActions(Vehicle& car, float wheelPower);
/// Turns that into each wheel's torques.
void ProcessWheelFrictionForces(Vehicle& car);
void ResetTransBrake(Vehicle& car);
void ArmDelayBox(Vehicle& car);
void UpdateParachute(Vehicle& car);

// AutoPilot.cpp

void ComputerAI(Vehicle& car);

// Replay.cpp

/// Records or plays this frame. True once the playback has run out.
bool HandleReplayData(Vehicle& car);

// Marks.cpp

void DoPositionChecking(const Vehicle& car);
void CheckCourtesyStaging(const Vehicle& car);

}  // namespace kestrune
