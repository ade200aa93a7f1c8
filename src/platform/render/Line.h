#pragma once

#include "platform/render/Drawable.h"

namespace kestrune {

/// A strip through points in world space, such as a cord.
class Line : public Drawable {
public:
    explicit Line(Color color = Colors::White, float width = 0.02f) : color(color), width(width) {}

    std::vector<Vec3> points;
    Color color;
    float width;  ///< metres

    void Submit(DrawList& list) const override;
};

}  // namespace kestrune
