/*
 * Gathers what a view shows: meshes that pass a distance test, and loose geometry that is pooled
 * by material. AddSprite builds its quads through Loose, so sprites that share a material end up
 * in one item.
 */
#include "platform/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kestrune {

Mat4 View::ViewProjection() const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the eye's pose.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(eye.rotation)), -eye.position);
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, float nearest, float furthest) {
    const Bounds& extent = mesh.Extent(quality);
    if (extent.Empty()) return;
    const Vec3 center = matrix * Vec4(extent.Center(), 1);
    Vec3 halfSize;
    // Sums the absolute matrix columns, which gives the world-aligned box around the turned mesh.
    for (int axis = 0; axis < 3; ++axis) halfSize += glm::abs(Vec3(matrix[axis])) * extent.Size()[axis] / 2.f;
    // These two are moved by their shaders.
    if (material.shading == Shading::Billboard || material.shading == Shading::Shadow) halfSize += 4.f;
    // Measures to the nearest point of the box, so it is 0 when the eye is inside.
    const float distance = glm::length(glm::max(glm::abs(center - view.eye.position) - halfSize, 0.f));
    if (distance < nearest || distance > furthest) return;
    items.push_back({&material, &mesh, nullptr, matrix, center, halfSize});
}

MeshData& DrawList::Loose(const Material& material) {
    for (auto& [owner, data] : loose_)
        if (owner == &material) return data;
    // Items and callers hold pointers into this deque, which stay valid as it grows at the end; a
    // vector would move its elements.
    MeshData& data = loose_.emplace_back(&material, MeshData()).second;
    items.push_back({.material = &material, .loose = &data, .center = view.eye.position});
    return data;
}

void DrawList::AddSprite(const Material& material, const Vertex& look, Vec2 radii, float degrees, Rect uv) {
    const Quat facing = degrees == 0 ? view.eye.rotation : view.eye.rotation * AroundAxis(Axis::Forward, degrees);
    const auto corner = [&](float x, float y) {
        Vertex vertex = look;
        vertex.position += facing * Vec3((Vec2(x, y) * 2.f - 1.f) * radii, 0);
        vertex.uv = {uv.x + x * uv.width, uv.y + y * uv.height};
        return vertex;
    };
    Loose(material).AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

}  // namespace kestrune
