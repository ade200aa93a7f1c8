#pragma once

#include <memory>

#include "platform/scene/Math.h"

namespace kestrune {

class Texture;

/// Lines for the GUI, in pixels. Call these inside a GUI handler.
struct GuiHelper {
    static void DrawLine(Vec2 start, Vec2 end, const Color& color, int thickness = 1);
    /// Tiles the texture along the line, at its own size.
    static void DrawLine(Vec2 start, Vec2 end, const std::shared_ptr<Texture>& texture, int thickness = 1);
    static void DrawLineStretched(Vec2 start, Vec2 end, const std::shared_ptr<Texture>& texture, int thickness);
};

}  // namespace kestrune
