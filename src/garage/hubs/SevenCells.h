#pragma once

#include <array>
#include <functional>

#include "platform/gui/Gui.h"

namespace kestrune {

/// One of the seven buttons of a bottom bar. Its style carries the picture.
struct BarCell {
    const char* style;
    std::function<void()> action;
};
using SevenCells = std::array<BarCell, 7>;

void DrawSevenCells(Gui& gui, const SevenCells& cells);

/// The action that switches to a main screen.
std::function<void()> ToMainScreen(const char* screen);

}  // namespace kestrune
