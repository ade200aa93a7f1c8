/*
 * Turns the driver's inputs and the state of the tree into power, friction and brake values for a
 * car. ProcessVehicleActions sets neutral values and lets Dispatch pick an action that overrides
 * some of them. ProcessWheelFrictionForces then hands the results to the wheels, so it belongs
 * after that step. The trans brake, delay box and parachute are handled by separate functions that
 * share the car's flags.
 */
#include "platform/physics/RaycastWheel.h"
#include "platform/scene/Time.h"
#include "race/scene/ChuteAnimation.h"
#include "race/timing/Options.h"
#include "vehicle/Chassis.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"
#include "vehicle/drive/Driving.h"
#include "vehicle/effects/Effects.h"

namespace kestrune {
namespace {

constexpr float CreepSpeed = 2;
constexpr float CreepFactor = 0.2f;
constexpr float BurnoutPush = 4400;  // N on each rear wheel
constexpr int FullBrakeForce = 20000;
constexpr std::array BrakeForceAtSpeed{2500, 2500, 4000, 8000, 17500};  // by the brakes fitted

bool HasDualCalipers(const Vehicle& car) {
    const int brakes = car.Digit(Build::Brakes);
    return brakes >= 3 && brakes <= 5;
}

// Clearing LostTraction here ends a wheelspin, so Dispatch does not go on to a burnout in the next
// frame because of an old flag.
void CreepOrSpool(Vehicle& car, float factor) {
    car.LostTraction = false;
    car.RearWheelPowerFactor = factor;
    PlayAntiLagPops(car);
}

void DoPreStageSpool(Vehicle& car) { CreepOrSpool(car, HasDualCalipers(car) ? 0 : 2); }
void DualCalipersBumpBox(Vehicle& car) { CreepOrSpool(car, 1); }

void ApplyTransbrake(Vehicle& car) {
    CreepOrSpool(car, 0);
    car.DeadStop = true;
}

// The line lock flag needs both ShowLineLock and a body with doors, but the low friction and the
// walk apply to other bodies too.
void BurnoutLineLock(Vehicle& car) {
    car.LineLock = car.ShowLineLock && HasDoors(car);
    car.RearWheelPowerFactor = 1;
    SetFrontWheelFriction(car, 0.1f, 0);
    SetRearWheelFriction(car, 0.1f, 0);
    DoWalk(car);
}

void Spin(Vehicle& car, float forwardFriction) {
    // This flag makes DetermineBrakeTorque return 0 unless the trans brake holds the car, so the
    // wheels can spin with the brake pedal down.
    car.DoingBurnout = true;
    car.RearWheelPowerFactor = 0.5f;
    SetRearWheelFriction(car, 0.2f, forwardFriction);
    DoWalk(car);
}

void SpinningDownTrack(Vehicle& car) { Spin(car, 1.25f); }

void DoBurnout(Vehicle& car) {
    Spin(car, 0);
    for (const Corner& corner : car.corners) {
        const Object& mount = corner.wheel->Owner();
        // The rear tyres have no forward friction in this state, so the car is pushed directly at
        // its rear mounts, with 8800 N for the pair.
        if (!corner.front) car.rigidBody->AddForceAt(mount.Forward() * BurnoutPush, mount.Position());
    }
}

void ApplyIdleCreep(Vehicle& car) {
    car.LostTraction = car.OnLimiter = false;
    car.RearWheelPowerFactor = car.TransBrake ? 0 : CreepFactor;
}

// Between z 0 and 100 the force is half of the full value, whatever the speed or brakes. Elsewhere
// a slow car, or a brakes digit of 5 or more, gets the full force. At speed, digit 2 gives 4000,
// which DetermineBrakeTorque turns into a fifth of the maximum torque.
void ApplyBrakes(Vehicle& car) {
    const float z = car.Owner().Position().z;
    const int brakes = car.Digit(Build::Brakes);
    if (z > 0 && z < 100) {
        car.BrakeForce = FullBrakeForce / 2;
    } else {
        const bool full = car.ForwardSpeed() < 20 || brakes >= std::ssize(BrakeForceAtSpeed);
        car.BrakeForce = full ? FullBrakeForce : BrakeForceAtSpeed[brakes];
    }
}

bool CanPull(const Vehicle& car) {
    return car.Gear > Vehicle::Neutral && !car.OnLimiter && !car.FireBall && car.EngineRPM < car.LimitRPM;
}

/// What the car does when the engine is not pulling.
void Roll(Vehicle& car) {
    const float speed = car.ForwardSpeed();
    const bool creeps = speed < CreepSpeed && !car.Brake;
    const bool inReverse = car.Gear == Vehicle::ReverseGear;
    // The order of the branches matters. With Reverse held in a forward gear at speed 30, the last
    // branch brakes the car. Once it is below 20, the second branch drives it backwards. If no
    // branch fits, the power factor stays at the 0 set by ProcessVehicleActions.
    if (creeps && car.Gear > Vehicle::Neutral && !car.Reverse && car.Owner().Position().z < 450) {
        ApplyIdleCreep(car);
    } else if (speed < 20 && (car.Reverse || (car.Throttle && inReverse))) {
        car.RearWheelPowerFactor = -1;
    } else if (creeps && inReverse) {
        car.RearWheelPowerFactor = -CreepFactor;
    } else if (car.Brake || (car.Reverse && car.Gear != Vehicle::Neutral)) {
        ApplyBrakes(car);
    }
}

void Dispatch(Vehicle& car, float wheelPower) {
    if (!car.Throttle) return Roll(car);

    const LaneRun& run = RunOf(car.Lane);
    const bool preStagedOnly = run.preStaged && !run.staged;
    const float speed = car.ForwardSpeed();
    // Throttle and brake together mean different things by position and speed. A staged car at
    // speed 5 is held by the trans brake, while at 9 it falls through to the tests for wheelspin
    // and pulling below.
    if (car.Brake) {
        if (preStagedOnly && speed < CreepSpeed) return DoPreStageSpool(car);
        if (run.staged && speed < 8) return ApplyTransbrake(car);
        if (speed < CreepSpeed) return BurnoutLineLock(car);
    } else if (preStagedOnly && HasDualCalipers(car) && car.Gear > Vehicle::Neutral && speed < 3) {
        return DualCalipersBumpBox(car);
    }
    if (car.LostTraction)
        return !car.Brake && run.phase > TreePhase::ThirdAmber ? SpinningDownTrack(car) : DoBurnout(car);
    return CanPull(car) ? ApplyThrottle(car, wheelPower) : Roll(car);
}

// A car held by the trans brake gets torque even without the pedal or during a burnout. In the
// beams the torque is doubled and BrakeForce plays no part.
float DetermineBrakeTorque(const Vehicle& car) {
    const bool held = IsHeldByTransBrake(car);
    if (!held && (!car.Brake || car.DoingBurnout)) return 0;
    if (IsInBeams(car)) return 2 * Chassis::maxBrakeTorque;
    return held ? Chassis::maxBrakeTorque : Chassis::maxBrakeTorque * car.BrakeForce / FullBrakeForce;
}

void PreventMovement(RaycastWheel& wheel) {
    wheel.brakeTorque = 2000;
    wheel.motorTorque = 0;
}

void ApplyDeadStop(RaycastWheel& wheel) {
    wheel.sideFriction = 1;
    wheel.forwardFriction = 2.2f;
}

/// Seconds from letting go of the trans brake to the launch. With crosstalk the quicker car leaves on the first
/// lamp of the other lane.
float DelayBoxTime(const Vehicle& car) {
    const int phase = RunOf(car.Lane).phase;
    if (Options::IsProTree()) return phase == TreePhase::Green || phase == TreePhase::Red ? 0 : car.DelayBox;
    if (phase >= TreePhase::Green) return 0;

    const Lane other = Opposite(car.Lane);
    // A positive handicap means that this lane has the lower dial. With dials of 10.0 here and
    // 12.5 opposite and a delay box of 1.2, crosstalk gives 1.2 + 2.5 - 0.1 = 3.6 seconds, and
    // without it the result is 1.1.
    const float handicap = Memory::Dial[other] - Memory::Dial[car.Lane];
    const bool crossTalk = handicap >= 0 && Memory::CrossTalk && RunOf(other).stageCount > 0 &&
                           phase <= TreePhase::SecondAmber && Options::HasDialin();
    return car.DelayBox + (crossTalk ? handicap : 0) - 0.1f;
}

}  // namespace

// Keeps a car from driving past z 0 in a timed room while the tree is idle. Wheelspin and a held
// brake do not count as driving, so burnouts remain possible. Near the track the car is stopped by
// changing its inputs, and elsewhere it is just kept in first gear.
void HoldEarlyStart(Vehicle& car) {
    const Vec3 at = car.Owner().Position();
    const bool driving = car.Throttle && !car.Brake && !car.LostTraction && car.Gear > Vehicle::Neutral;
    if (!driving || at.z <= 0 || Memory::freeRoam || InGarage()) return;
    if (RunOf(car.Lane).phase != TreePhase::Idle || !InTimedRoom()) return;

    if (at.z <= 600 && std::abs(at.x) <= 10) {
        car.Throttle = false;
        car.Brake = true;
    } else {
        car.Gear = 1;
    }
}

void ProcessVehicleActions(Vehicle& car, float wheelPower) {
    // These defaults must come before Dispatch, since its actions change just the values they
    // need. BrakeForce is not among them and keeps its last value until ApplyBrakes runs.
    car.RearWheelPowerFactor = 0;
    car.LineLock = car.DoingBurnout = car.DeadStop = false;
    SetFrontWheelFriction(car, 1, 1);
    CalculateRearWheelFriction(car);
    Dispatch(car, wheelPower);
    // The timer adds up frames in which the trans brake action ran, and a single frame without it
    // starts the count again.
    car.DeadStopTimer = car.DeadStop ? car.DeadStopTimer + Time::Delta() : 0;
}

void ProcessWheelFrictionForces(Vehicle& car) {
    for (const Corner& corner : car.corners) {
        RaycastWheel& wheel = *corner.wheel;
        if (IsOnShow()) {
            PreventMovement(wheel);
            continue;
        }
        // This replaces the friction set in ProcessVehicleActions, on front and rear wheels alike.
        if (car.DeadStop) ApplyDeadStop(wheel);
        wheel.brakeTorque = DetermineBrakeTorque(car);
        if (!corner.front) DetermineRearWheelTorque(car, wheel);
    }
}

// The hold survives only while the car is staged in first gear. Setting the delay to 0 also lets
// ArmDelayBox give the right lane a new one.
void ResetTransBrake(Vehicle& car) {
    if (RunOf(car.Lane).staged && car.Gear == 1) return;
    car.TransBrake = false;
    car.TransBrakeDelay = 0;
}

void ArmDelayBox(Vehicle& car) {
    if (!car.TransBrake || car.DelayBox <= 0 || RunOf(car.Lane).stageCount <= 0) return;
    // The right lane keeps the first delay that it is given; the left one follows the tree.
    if (car.Lane == Lane::Left || car.TransBrakeDelay == 0) car.TransBrakeDelay = DelayBoxTime(car);
}

void UpdateParachute(Vehicle& car) {
    if (!car.ShowChute || !car.DeployChute) return;
    const Object& object = car.Owner();
    const Handle<ChuteAnimation> chute = car.Chute ? car.Chute->GetBelow<ChuteAnimation>() : nullptr;
    // A chute asked for too early or too slowly stays pending, as DeployChute is kept. Between
    // speeds 10 and 25 there is no drag, but the chute is not taken in until the car is below 10.
    if (car.ForwardSpeed() > 25 && object.Position().z > TimingSystem::RaceDistance / 2) {
        if (chute) chute->Deploy = true;
        const Vec3 airspeed = object.DirectionToLocal(car.RigidBodyVelocity);
        const float drag = car.Digit(Build::Brakes) == 4 ? 100 : 250;  // N per m/s
        // The drag grows with speed: 40 m/s at 250 gives 10000 N before the factor for the frame's
        // steps. It also acts on a car without a chute model, and the test leaves out a car that
        // rolls backwards.
        if (airspeed.z > 0) car.rigidBody->AddForce(-airspeed * drag * StepsInFrame());
    } else if (car.ForwardSpeed() < 10) {
        if (chute) chute->Deploy = false;
        car.DeployChute = false;
    }
}

}  // namespace kestrune
