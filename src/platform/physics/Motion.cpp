/*
 * Gathers a body's state for one step and works out how impulses change it, with frozen axes
 * expressed as zeros in the inverse mass and inverse inertia so that `Push` and `Mobility` need no
 * special cases.
 */
#include "platform/physics/Motion.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace kestrune {
namespace {

glm::mat3 Diagonal(Vec3 v) { return {v.x, 0, 0, 0, v.y, 0, 0, 0, v.z}; }

}  // namespace

Vec3 InertiaOf(const RigidBody& body) { return body.mass * body.gyration * body.gyration; }

Motion::Motion(const RigidBody& body) : center(body.WorldCenterOfMass()), rotation(body.Owner().Rotation()) {
    if (body.constraints == BodyConstraints::Rail) {
        freeToMove.x = 0;
        freeToTurn.y = 0;
    }
    velocity = body.velocity * freeToMove;
    angularVelocity = body.angularVelocity * freeToTurn;
    inverseMass = freeToMove / body.mass;
    // Clearing a frozen axis's row here clears both its row and its column in the product below,
    // so no impulse turns the body about it.
    const glm::mat3 toWorld = Diagonal(freeToTurn) * glm::mat3_cast(rotation);
    inverseInertia = toWorld * Diagonal(1.f / InertiaOf(body)) * glm::transpose(toWorld);
}

float Motion::Mobility(Vec3 point, Vec3 direction) const {
    const Vec3 lever = glm::cross(point - center, direction);
    return glm::dot(direction * inverseMass, direction) + glm::dot(inverseInertia * lever, lever);
}

void Motion::Push(Vec3 impulse, Vec3 point) {
    velocity += impulse * inverseMass;
    angularVelocity += inverseInertia * glm::cross(point - center, impulse);
}

}  // namespace kestrune
