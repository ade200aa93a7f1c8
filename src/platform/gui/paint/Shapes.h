#pragma once

#include "platform/gui/Picture.h"
#include "platform/gui/paint/TriangleBatch.h"

namespace kestrune {

/// Where and how a layer is drawn.
struct Placement {
    Rect box;  ///< its size is not negative
    Transform2D transform;
    Ink tint{1};
    float point = 1;  ///< pixels to a point
    Vec2 flip{1, 1};  ///< -1 for each direction in which `transform` mirrors

    Vec2 Size() const { return {box.width, box.height}; }
    Vec2 At(Vec2 share) const { return Vec2(box.x, box.y) + share * Size(); }
};

// Shapes become triangles with a fringe one pixel wide, which is their anti-aliasing.
void AddShape(TriangleBatch& batch, const ShapeLayer& shape, const Placement& place);
void AddSpot(TriangleBatch& batch, const SpotLayer& spot, const Placement& place);
void AddLine(TriangleBatch& batch, const LineLayer& line, const Placement& place);

}  // namespace kestrune
