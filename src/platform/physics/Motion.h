#pragma once

#include "platform/scene/Math.h"

namespace kestrune {

class RigidBody;

/// A body during one step, in world space: what impulses act on. Frozen axes give way to none.
struct Motion {
    explicit Motion(const RigidBody& body);

    Vec3 center;  ///< of mass
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 inverseMass;  ///< along each world axis
    glm::mat3 inverseInertia;
    Vec3 freeToMove{1};  ///< 1 or 0 along each world axis
    Vec3 freeToTurn{1};  ///< 1 or 0 about each world axis

    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(angularVelocity, point - center); }

    /// The speed that `point` gains along `direction` from an impulse of 1 N s there.
    float Mobility(Vec3 point, Vec3 direction) const;
    void Push(Vec3 impulse, Vec3 point);
};

/// kg m^2 about each local axis.
Vec3 InertiaOf(const RigidBody& body);

}  // namespace kestrune
