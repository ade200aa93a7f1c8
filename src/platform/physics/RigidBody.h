#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

enum class BodyConstraints {
    None,
    Rail,  ///< the world x position and the rotation about the world's y axis are frozen
};

/// Moves its object by gravity, forces, wheels and collisions. Its shape is every solid collider on or below the
/// object. The object's pose and all fields may be written at any time.
class RigidBody : public Component {
public:
    float mass = 1;          ///< kg
    Vec3 centerOfMass;       ///< in the object's space
    Vec3 gyration{1, 1, 1};  ///< radius of gyration about each local axis, m
    float drag = 0;          ///< 1/s: the body slows by drag x velocity
    float angularDrag = 0;   ///< 1/s
    bool useGravity = true;
    BodyConstraints constraints = BodyConstraints::None;

    Vec3 velocity;         ///< of the centre of mass, m/s in world space
    Vec3 angularVelocity;  ///< rad/s in world space

    /// Forces (N) and torques (N m) are in world space and act during the next step only.
    Vec3 force;
    Vec3 torque;

    void AddForce(Vec3 added) { force += added; }
    void AddForceAt(Vec3 added, Vec3 worldPoint);
    void AddTorque(Vec3 added) { torque += added; }

    Vec3 WorldCenterOfMass() const;

protected:
    void OnWake() override;
};

}  // namespace kestrune
