#pragma once

#include <optional>

#include "platform/scene/Math.h"

namespace kestrune {

class Collider;

/// A turned box. Rays and overlaps are worked out exactly here: Bullet's iterative queries are off by millimetres on
/// a road a kilometre long, which makes a standing car shiver and a thin beam unreliable.
struct OrientedBox {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;

    bool operator==(const OrientedBox&) const = default;
};

/// Where a collider is in the world now.
OrientedBox BoxOf(const Collider& collider);

struct BoxHit {
    float distance = 0;
    Vec3 normal;
};

/// Where a ray enters a box. A ray that starts inside does not hit it.
std::optional<BoxHit> Intersect(const OrientedBox& box, Vec3 origin, Vec3 direction, float length);

/// Whether `moving` touched `other` anywhere on the straight `path` that led to where it is.
bool Overlap(const OrientedBox& moving, const OrientedBox& other, Vec3 path = {});

}  // namespace kestrune
