/*
 * Works out rays and overlaps for turned boxes in closed form. `BoxOf` fixes a collider's box in
 * world space; `Intersect` turns the ray into the box's own axes and clips it against three pairs
 * of faces; `Overlap` looks for an axis that separates the two boxes, one of them stretched along
 * its path.
 */
#include "platform/physics/OrientedBox.h"

#include <array>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace kestrune {

OrientedBox BoxOf(const Collider& collider) {
    const Object& object = collider.Owner();
    return {.center = object.PointToWorld(collider.center),
            .rotation = object.Rotation(),
            .halfSize = glm::abs(collider.size * object.Scale()) / 2.f};
}

std::optional<BoxHit> Intersect(const OrientedBox& box, Vec3 origin, Vec3 direction, float length) {
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 from = toLocal * (origin - box.center);
    const Vec3 along = toLocal * direction;

    // The distance stays negative if the ray starts inside, as all near faces then lie behind it;
    // that ends in no hit.
    BoxHit entry{.distance = -1};
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        // The face that the ray meets first on this axis. From -5 along +x with half size 1 it is
        // -1: entry at 4, exit at 6.
        const float nearFace = std::copysign(box.halfSize[axis], -along[axis]);
        const float distance = (nearFace - from[axis]) / along[axis];
        if (distance > entry.distance) {
            entry = {.distance = distance};
            entry.normal[axis] = std::copysign(1.f, nearFace);
        }
        exit = std::min(exit, (-nearFace - from[axis]) / along[axis]);
    }
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return BoxHit{entry.distance, box.rotation * entry.normal};
}

bool Overlap(const OrientedBox& moving, const OrientedBox& other, Vec3 path) {
    // Two boxes and a path add up to one solid spanned by seven half edges. Each of its faces is normal to two of them.
    const glm::mat3 a = glm::mat3_cast(moving.rotation);
    const glm::mat3 b = glm::mat3_cast(other.rotation);
    const std::array edges{a[0] * moving.halfSize.x,
                           a[1] * moving.halfSize.y,
                           a[2] * moving.halfSize.z,
                           b[0] * other.halfSize.x,
                           b[1] * other.halfSize.y,
                           b[2] * other.halfSize.z,
                           path / 2.f};
    const Vec3 gap = moving.center - path / 2.f - other.center;
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = i + 1; j < edges.size(); ++j) {
            // Parallel edges or an empty path give a zero axis, for which both sides are 0 and
            // nothing is separated. Boxes that just touch count as overlapping.
            const Vec3 axis = glm::cross(edges[i], edges[j]);
            float reach = 0;
            for (const Vec3& edge : edges) reach += std::abs(glm::dot(edge, axis));
            if (std::abs(glm::dot(gap, axis)) > reach) return false;
        }
    }
    return true;
}

}  // namespace kestrune
