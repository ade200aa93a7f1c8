/*
 * Draws each pair of neighbouring points as a flat quad turned to the camera; fewer than two
 * points draw nothing.
 */
#include "platform/render/Line.h"

#include "platform/render/DrawList.h"

namespace kestrune {

void Line::Submit(DrawList& list) const {
    static const Material unlit{.shading = Shading::Smoke};
    const auto at = [this](Vec3 position) {
        return Vertex{.position = position, .surface = {Linear(color)}, .occlusion = color.a};
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        // Perpendicular to both the segment and the line of sight, so the strip shows its full
        // width.
        const Vec3 side = Normalized(glm::cross(to - from, list.view.eye.position - from)) * (width / 2);
        list.Loose(unlit).AddQuad(at(from - side), at(from + side), at(to + side), at(to - side));
    }
}

}  // namespace kestrune
