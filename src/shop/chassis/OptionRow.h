#pragma once

#include <string_view>

#include "platform/gui/Gui.h"

namespace kestrune::Shop {

/// From one row of a list of options to the next, as a share of the screen's height.
inline constexpr float OptionPitch = 0.055f;

/// A tick box with the translated caption to its right. True when an option that was not chosen is pressed.
bool OptionRow(Gui& gui, Vec2 corner, const Rect& captionRect, std::string_view caption, bool chosen);

}  // namespace kestrune::Shop
