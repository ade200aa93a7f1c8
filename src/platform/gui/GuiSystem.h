#pragma once

#include <vector>

#include "platform/gui/Widget.h"

/// Sends each frame's GUI events to the components, and keeps what they drew. It needs no graphics.
/// Of two components with one depth, the one created later is in front.
namespace kestrune::GuiSystem {

/// For the frame loop's GUI phase: the layout event, one event for each pointer input, and the repaint.
void RunFrame();

/// What the last repaint drew, from back to front. See Widget::IsOnScreen.
const std::vector<Widget>& Widgets();

/// Whether one of them can be pressed at this pixel.
bool IsOnButton(Vec2 point);

}  // namespace kestrune::GuiSystem
