/*
 * Draws a bar of seven buttons and runs the action of a pressed one at once, in the middle of
 * drawing.
 */
#include "garage/hubs/SevenCells.h"

#include "core/MenuDriver.h"
#include "mainmenu/MenuWidgets.h"

namespace kestrune {

void DrawSevenCells(Gui& gui, const SevenCells& cells) {
    const int count = std::ssize(cells);
    for (int i = 0; i < count; ++i)
        if (gui.Button(BarCellRect(i, count), cells[i].style)) cells[i].action();
}

std::function<void()> ToMainScreen(const char* screen) {
    // Only the pointer is kept, so the name must outlive the action.
    return [screen] { MenuDriver::ActivateMain(screen); };
}

}  // namespace kestrune
