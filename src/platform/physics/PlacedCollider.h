#pragma once

#include <span>

#include "platform/physics/Collider.h"
#include "platform/physics/OrientedBox.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace kestrune {

/// A working collider as one step sees it.
struct PlacedCollider {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  ///< null for scenery
    OrientedBox box;
};

/// The nearest of the solid `shapes` along a ray.
std::optional<RayHit> CastRay(std::span<const PlacedCollider> shapes, Vec3 origin, Vec3 direction, float length);

}  // namespace kestrune
