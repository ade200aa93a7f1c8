#pragma once

#include <functional>

#include "content/mesh/Shape.h"

namespace kestrune {

/// A region of space, given by the rough distance from its border: negative inside.
using Region = std::function<float(glm::vec3)>;

/// The piece of a surface that lies in a region, and the line along which it was parted from the rest.
struct Cut {
    struct BorderPoint : SurfacePoint {
        glm::vec3 outward;  ///< along the surface, away from the piece
    };

    Shape piece;
    std::vector<std::array<BorderPoint, 2>> border;

    /// A half-round moulding along the border.
    Shape Bead(float width, float height) const;
    /// A flat strip along the border, just above the surface: a panel gap.
    Shape Line(float width) const;
    /// The walls of the recess that is left when the piece is moved by `depth`.
    Shape Wall(glm::vec3 depth) const;
};

/// Takes what lies in `region` out of `surface`.
Cut CutOut(Shape& surface, const Region& region);
/// The same piece, leaving the surface whole.
Cut Trace(Shape surface, const Region& region);

/// Puts points along the border of `region`, so that a later cut finds a strip there however thin it is.
void Score(Shape& surface, const Region& region);

/// The distance from a rectangle of the full `size` with rounded corners.
inline float RoundedRectangle(glm::vec2 point, glm::vec2 centre, glm::vec2 size, float radius) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    const glm::vec2 beyond = glm::abs(point - centre) - size / 2.0f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// The overlap of two regions, with its corner rounded over about `radius`.
inline float RoundedOverlap(float a, float b, float radius) {
    const float closeness = std::max(radius - std::abs(a - b), 0.0f) / radius;
    return std::max(a, b) + closeness * closeness * radius / 4;
}

}  // namespace kestrune
