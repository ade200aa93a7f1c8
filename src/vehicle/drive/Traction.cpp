/*
 * Works on a car's wheels and rigid body to decide how it grips, slides, lifts its nose and
 * tumbles. Tyre temperature and pressure give a divisor that lowers the horsepower the rear tyres
 * can take; too much power can then set LostTraction, and that flag cuts the sideways friction of
 * the rear wheels. CheckTractionCapacity compares against the divisor left by its previous call,
 * so a change of temperature counts one call later. The jump's spin runs over many calls, with its
 * timer, force and base mass kept in the Vehicle.
 */
#include <algorithm>

#include "online/lobbies/Grudge.h"
#include "platform/base/Strings.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "vehicle/Chassis.h"
#include "vehicle/drive/Driving.h"

namespace kestrune {
namespace {

// By the rear tyre.
constexpr std::array TireGrip{1.55f, 1.6f, 1.75f, 2.f, 1.6f, 1.75f, 1.9f, 2.f, 2.1f, 2.2f};
constexpr std::array TireCooling{5.5f, 5.f, 4.5f, 3.f, 5.f, 4.5f, 3.f, 2.5f, 2.f, 1.5f};  // degrees a second

constexpr float WalkTorque = 5000;  // N m
constexpr float JumpDrag = 0.175f;  // reached at a pitch of about 16 degrees
constexpr float JumpSpeed = 120;    // mph
constexpr float JumpSeconds = 3.5f;
constexpr float WreckMass = 1500;  // kg added once the spin is over

void SetFriction(Vehicle& car, bool front, float side, float forward) {
    for (Corner& corner : car.corners) {
        if (corner.front != front) continue;
        corner.wheel->sideFriction = side;
        corner.wheel->forwardFriction = forward;
    }
}

// A level car gets 0.1475. JumpDrag is reached when x is 0.1375, the sine of half the pitch:
// (0.275 + 1.475) * 0.1 = 0.175.
float DragOf(const Object& car) { return (std::abs(2 * car.Rotation().x) + 1.475f) * 0.1f; }

// Notes the present mass, to which the end of the spin adds, and sets playerJumped, which holds
// off a second start while this spin runs.
void StartJumpSpin(Vehicle& car) {
    car.spinTimer = JumpSeconds;
    car.spinForce = Random::Float(0.3f, 0.6f) * (Random::Int(0, 2) == 0 ? -1 : 1);
    car.playerJumped = true;
    car.vehicleBaseMass = car.rigidBody->mass;
    if (car.IsPlayers()) Memory::SteeringAssist = Memory::SteeringLock = false;
}

bool IsTrackUnprepared() {
    return IsOneOf(Memory::GameSubScreen, {"Battle", "TandT", "Custom Race"}) &&
           Grudge::Condition.Text(Memory::BattleSetup) == "0";
}

/// The harder the tyre is pumped, the narrower the range of temperatures in which it grips.
float CapacityDivisor(const Vehicle& car) {
    // At a pressure of 10 the tyre grips from 50 to 110 degrees. Above 20 the two limits cross,
    // and the divisor is 2 at any temperature.
    const float narrowing = 3 * car.TirePressure;
    if (car.TireTemp < 20 + narrowing || car.TireTemp > 140 - narrowing) return 2;
    return IsTrackUnprepared() ? 1.5f : 1;
}

void PushAlongSpring(Vehicle& car, const RaycastWheel& wheel, float newtons) {
    car.rigidBody->AddForceAt(wheel.Owner().Up() * newtons, wheel.Owner().Position());
}

// The two pushes are opposite and of equal size, so they roll the body rather than lift it. With
// travels of 0.6 and 0.4 the left corner is pushed down and the right one up, by a fifth of
// antiRollBarForce.
void TieTogether(Vehicle& car, const RaycastWheel& left, const RaycastWheel& right) {
    if (!left.state.grounded || !right.state.grounded || left.state.bottomedOut || right.state.bottomedOut) return;
    const float force = (left.state.springTravel - right.state.springTravel) * Chassis::antiRollBarForce;
    PushAlongSpring(car, left, -force);
    PushAlongSpring(car, right, force);
}

}  // namespace

void SetFrontWheelFriction(Vehicle& car, float side, float forward) { SetFriction(car, true, side, forward); }
void SetRearWheelFriction(Vehicle& car, float side, float forward) { SetFriction(car, false, side, forward); }
void CalculateRearWheelFriction(Vehicle& car) { SetRearWheelFriction(car, 1, TireGrip[car.Digit(Build::RearTire)]); }

void ApplyWheelFrictionByType(Vehicle& car) {
    return car.LostTraction ? SetRearWheelFriction(car, 0.2f, 1) : CalculateRearWheelFriction(car);
}

void CheckTractionCapacity(Vehicle& car) {
    // A capacity of 1500 with a divisor of 2 is exceeded above 750 hp, but the slide itself also
    // needs more than 1000 hp.
    if (car.DynoHorsepower > car.HorsepowerCapacity / car.HorsepowerCapacityMod) {
        const bool fast = car.ForwardSpeed() > 20;
        if (car.LostTractionTimer < 0 && fast && car.DynoHorsepower > 1000 && !car.LostTraction &&
            !car.LostTractionOnce) {
            car.LostTraction = car.LostTractionOnce = true;
        } else if (!car.Throttle) {
            // The new delay runs down under throttle and at speed, and grip can't break until it
            // is below zero.
            car.LostTractionTimer = Random::Float(0, 3);
            car.LostTraction = false;
        } else if (car.LostTractionTimer >= 0 && fast) {
            car.LostTractionTimer -= Time::Delta();
        }
    }
    car.HorsepowerCapacityMod = CapacityDivisor(car);
}

void CoolDownTires(Vehicle& car) {
    if (car.TireTemp > 0) car.TireTemp -= TireCooling[car.Digit(Build::RearTire)] * Time::Delta();
}

void ApplyWheelieForces(Vehicle& car) {
    for (const Corner& corner : car.corners) {
        if (!corner.front || corner.wheel->state.grounded) continue;
        // Negative newtons push down: 1500 N on a raised front wheel at rest, 2000 N at a speed of
        // 25.
        PushAlongSpring(car, *corner.wheel, Lerp(-1500, -2500, car.ForwardSpeed() / 50));
    }
}

void WheelieGlitchCorrection(Vehicle& car) {
    Object& object = car.Owner();
    RigidBody& body = *car.rigidBody;
    body.drag = DragOf(object);
    // The drag was set from the pitch just above, so this is really a test of the car's angle,
    // nose up or down.
    if (body.drag > JumpDrag && car.VehicleSpeed > JumpSpeed && !car.playerJumped) StartJumpSpin(car);

    if (car.spinTimer > 0) {
        object.SetEuler(object.Euler() + Vec3(0, car.spinForce, -car.spinForce));
        body.constraints = BodyConstraints::None;
        body.drag = std::max(DragOf(object), 0.25f);
        car.spinTimer -= Time::Delta();
    }
    // Reached in the same call that uses up the timer. Clearing playerJumped keeps the mass from
    // being added again on the next call.
    if (car.playerJumped && car.spinTimer <= 0) {
        body.mass = car.vehicleBaseMass + WreckMass;
        car.playerJumped = false;
    }
    if (!body.useGravity) body.velocity.y += 0.01f;
}

void ApplyAntirollBar(Vehicle& car) {
    // Relies on the corners being stored in this order; in another, the bars would join the wrong
    // wheels.
    const auto& [frontLeft, frontRight, rearLeft, rearRight] = car.corners;
    TieTogether(car, *frontLeft.wheel, *frontRight.wheel);
    TieTogether(car, *rearLeft.wheel, *rearRight.wheel);
}

void DoWalk(Vehicle& car) {
    if (Memory::SteeringLock || Random::Int(0, 2) == 0) return;
    const bool toTheRight = car.steerInput == 0 ? Random::Int(0, 2) == 0 : car.steerInput > 0;
    car.rigidBody->AddTorque(car.Owner().Up() * Random::Float(1, 2) * (toTheRight ? WalkTorque : -WalkTorque));
}

}  // namespace kestrune
