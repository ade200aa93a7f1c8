/*
 * Implements the joining, copying and ray casting of triangle surfaces. The copying operations
 * leave the original alone and return a changed copy, so they can be chained, and many of them are
 * built from Transformed, Moved and operator+=. Normals are carried along with the points because
 * they alone tell the outside; triangle corners keep their order even when a shape is mirrored.
 */
#include "content/mesh/Shape.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kestrune {
namespace {

using glm::mat4;
using glm::vec3;

mat4 Turn(float degrees, vec3 axis) { return glm::rotate(mat4(1), glm::radians(degrees), axis); }

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
    const auto first = static_cast<unsigned>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    // The other shape's indices count from its own first point, so they are shifted by the points
    // already here.
    for (const glm::uvec3& triangle : other.triangles) triangles.push_back(triangle + first);
    return *this;
}

// Joins each point to its neighbours in the same and the next row. With 3 columns and 9 points the
// corners 0, 1, 3 and 4 each start a quad, and 2 is skipped as the end of its row. A single row
// yields no triangles. The number of points must be a multiple of `columns`.
void Shape::AddGrid(const std::vector<SurfacePoint>& gridPoints, size_t columns) {
    const size_t first = points.size();
    points.insert(points.end(), gridPoints.begin(), gridPoints.end());
    for (size_t corner = first; corner + columns + 1 < points.size(); ++corner) {
        if ((corner - first) % columns == columns - 1) continue;
        triangles.emplace_back(corner, corner + columns, corner + columns + 1);
        triangles.emplace_back(corner, corner + columns + 1, corner + 1);
    }
}

Shape Shape::Transformed(const mat4& matrix) const {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs an invertible matrix, so no axis may be scaled to 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Shape result = *this;
    for (auto& [position, normal] : result.points) {
        position = matrix * glm::vec4(position, 1);
        normal = DirectionOf(forNormals * normal);
    }
    return result;
}

Shape Shape::Moved(vec3 offset) const {
    Shape result = *this;
    for (SurfacePoint& point : result.points) point.position += offset;
    return result;
}

Shape Shape::Scaled(vec3 factors) const { return Transformed(glm::scale(mat4(1), factors)); }
Shape Shape::TurnedX(float degrees) const { return Transformed(Turn(degrees, {1, 0, 0})); }
Shape Shape::TurnedY(float degrees) const { return Transformed(Turn(degrees, {0, 1, 0})); }
Shape Shape::TurnedZ(float degrees) const { return Transformed(Turn(degrees, {0, 0, 1})); }

Shape Shape::Aimed(vec3 position, vec3 direction) const {
    const vec3 forward = DirectionOf(direction, {0, 0, 1});
    // When `direction` is vertical the cross product vanishes, and +x serves as the right-hand
    // side.
    const vec3 right = DirectionOf(glm::cross(vec3(0, 1, 0), forward), {1, 0, 0});
    return Transformed(glm::mat4x3(right, glm::cross(forward, right), forward, position));
}

Shape Shape::Mirrored() const {
    Shape result = *this;
    for (auto& [position, normal] : result.points) {
        position.x = -position.x;
        normal.x = -normal.x;
    }
    return result;
}

Shape Shape::BothSides() const { return Mirrored() + *this; }

Shape Shape::InsideOut() const {
    Shape result = *this;
    for (SurfacePoint& point : result.points) point.normal = -point.normal;
    return result;
}

Shape Shape::TwoFaced() const { return InsideOut() + *this; }

// Points that share a position but not a normal move apart, so a surface opens up along its hard
// edges. A negative distance shrinks it.
Shape Shape::Inflated(float distance) const {
    Shape result = *this;
    for (auto& [position, normal] : result.points) position += normal * distance;
    return result;
}

Shape Shape::AroundZ(int count) const {
    Shape result;
    // Four copies stand at 0, 90, 180 and 270 degrees; the full turn is left out because it would
    // repeat the first.
    for (int copy = 0; copy < count; ++copy) result += TurnedZ(360.0f * copy / count);
    return result;
}

Shape Shape::Repeated(int count, vec3 step) const {
    Shape result;
    for (int copy = 0; copy < count; ++copy) result += Moved(step * static_cast<float>(copy));
    return result;
}

// Solves each triangle for the weights `u` and `v` of its corners `b` and `c` and for the
// distance, and keeps the nearest hit. Triangles count from either side. The distance is measured
// in lengths of `direction`, which need not be a unit vector.
std::optional<SurfacePoint> Shape::Hit(vec3 origin, vec3 direction) const {
    constexpr float Slack = 1e-3f;  // so that no ray slips between two triangles
    std::optional<SurfacePoint> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const glm::uvec3& triangle : triangles) {
        const SurfacePoint &a = points[triangle.x], &b = points[triangle.y], &c = points[triangle.z];
        const vec3 ab = b.position - a.position, ac = c.position - a.position, offset = origin - a.position;
        const vec3 across = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, across);
        // The ray runs along the triangle's plane, or the triangle has no area; dividing would
        // give no usable result.
        if (std::abs(determinant) < 1e-10f) continue;
        const float u = glm::dot(offset, across) / determinant;
        if (u < -Slack || u > 1 + Slack) continue;
        const vec3 along = glm::cross(offset, ab);
        const float v = glm::dot(direction, along) / determinant, distance = glm::dot(ac, along) / determinant;
        if (v < -Slack || u + v > 1 + Slack || distance < 0 || distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = {origin + direction * distance, DirectionOf(a.normal * (1 - u - v) + b.normal * u + c.normal * v)};
    }
    return nearest;
}

}  // namespace kestrune
