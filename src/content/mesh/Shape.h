#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace kestrune {

struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal;
};

/// A surface being modelled, with no look yet. Its normals say which side is the outside; the order of a triangle's
/// corners does not matter. The copying operations chain: `Box(...).TurnedZ(30).Moved(...).BothSides()`.
struct Shape {
    std::vector<SurfacePoint> points;
    std::vector<glm::uvec3> triangles;

    bool IsEmpty() const { return triangles.empty(); }
    Shape& operator+=(const Shape& other);

    /// Adds `gridPoints`, given row by row, as a sheet of quads.
    void AddGrid(const std::vector<SurfacePoint>& gridPoints, size_t columns);

    Shape Transformed(const glm::mat4& matrix) const;
    Shape Moved(glm::vec3 offset) const;
    Shape Scaled(glm::vec3 factors) const;
    Shape TurnedX(float degrees) const;  ///< positive takes +y towards +z
    Shape TurnedY(float degrees) const;  ///< positive takes +z towards +x
    Shape TurnedZ(float degrees) const;  ///< positive takes +x towards +y
    /// Moves the origin to `position` and points +z along `direction`, keeping +y as near to up as it can.
    Shape Aimed(glm::vec3 position, glm::vec3 direction) const;
    Shape Mirrored() const;   ///< across x = 0
    Shape BothSides() const;  ///< itself and its mirror image
    Shape InsideOut() const;
    Shape TwoFaced() const;  ///< a sheet that is seen from behind too
    Shape Inflated(float distance) const;
    /// `count` copies, spread evenly about z.
    Shape AroundZ(int count) const;
    /// `count` copies, each `step` further on.
    Shape Repeated(int count, glm::vec3 step) const;

    /// Where a ray first meets the surface.
    std::optional<SurfacePoint> Hit(glm::vec3 origin, glm::vec3 direction) const;
};

inline Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

/// The unit vector along `vector`, or `fallback` when it has no length.
inline glm::vec3 DirectionOf(glm::vec3 vector, glm::vec3 fallback = {}) {
    const float squared = glm::dot(vector, vector);
    return squared > 1e-14f ? vector / std::sqrt(squared) : fallback;
}

}  // namespace kestrune
