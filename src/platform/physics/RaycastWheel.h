#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Object.h"

namespace kestrune {

/// What a wheel is made of; set once.
struct WheelSettings {
    float droop = 0.05f;      ///< m that the hub can hang below the wheel's object
    float travel = 0.3f;      ///< m from hanging to fully compressed
    float damping = 5000;     ///< N per m/s
    float forwardGrip = 1;    ///< greatest push or braking force per unit of load, at friction 1
    float sideGrip = 1;       ///< greatest side force per unit of load, at friction 1
    float peakSlip = 0.08f;   ///< sideways over forward speed at which the side force is greatest
    float leverage = 0.3f;    ///< where tyre forces act: 0 level with the centre of mass, 1 on the ground
    float balancePitch = 12;  ///< degrees of pitch at which that lever has shrunk to nothing, so wheelies settle
};

/// What the last step found.
struct WheelState {
    bool grounded = false;  ///< false when the spring is over-extended
    bool bottomedOut = false;
    float springTravel = 0;  ///< m that the spring is extended from full compression
    float spinRate = 0;      ///< rad/s, positive when rolling forward
    float spinAngle = 0;     ///< rad
    Vec3 groundPoint;        ///< world space, while grounded
    Vec3 groundNormal{0, 1, 0};
};

/// A sprung wheel below a `RigidBody` that feels for the ground with a ray. Its object marks the hub of the standing
/// vehicle and may be moved against the body. Written values persist.
class RaycastWheel : public Component {
public:
    WheelSettings settings;
    Handle<Object> visual;  ///< optional: is placed at the hub, steered and spun about its x axis; keeps its scale

    float radius = 0.4f;        ///< m
    float springForce = 22000;  ///< N at full compression
    float motorTorque = 0;      ///< N m
    float brakeTorque = 0;      ///< N m
    float steerAngle = 0;       ///< degrees, positive to the right
    float forwardFriction = 1;  ///< scales the grip; at 0 a wheel that is not braked spins freely
    float sideFriction = 1;

    WheelState state{.springTravel = settings.travel - settings.droop};  ///< written by the simulation

protected:
    void OnWake() override;
};

}  // namespace kestrune
