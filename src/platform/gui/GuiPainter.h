#pragma once

#include <memory>
#include <span>

#include "platform/gui/Widget.h"

namespace kestrune {

/// Draws the widgets of a repaint. It makes its fonts, pictures and GL objects when it first needs them.
class GuiPainter {
public:
    GuiPainter();
    ~GuiPainter();

    /// Draws over what the bound framebuffer holds, which has the screen's size.
    void Paint(std::span<const Widget> widgets);

    /// The first half of Paint: turns the widgets into triangles, and returns how many draw calls they need.
    int Prepare(std::span<const Widget> widgets);

private:
    struct Tools;
    std::unique_ptr<Tools> tools_;
};

}  // namespace kestrune
