#pragma once

#include <optional>

#include "platform/scene/Math.h"
#include "platform/scene/Object.h"

namespace kestrune {

struct RayHit {
    Handle<Object> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The one simulated world. Bodies, colliders and wheels join it by themselves.
namespace Physics {

inline constexpr float Gravity = 9.81f;  ///< m/s^2

/// The nearest solid collider along a ray, on one of the layers whose bits are set. `direction` has length 1.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, unsigned layerMask = ~0u);

/// Gives the world its turns in the frame loop. Call it once. Between two steps each body is shown as far ahead as the
/// frame is, so that motion is smooth at any frame rate.
void AttachToLoop();

}  // namespace Physics
}  // namespace kestrune
