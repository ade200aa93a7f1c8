#pragma once

#include <functional>

#include "platform/gui/Gui.h"

// What the pages that are drawn in the main menu's skin have in common.
namespace kestrune {

/// "GUI_Main", with the font sizes of its styles.
void UseMainSkin(Gui& gui, int depth);

/// The square in the top right corner, where a way back is.
Rect CornerButtonRect();

/// While a full-screen view is open, that corner closes it.
void DrawFullScreenExit(Gui& gui);

/// A place in a bottom bar of `count`, from 0.
Rect BarCellRect(int index, int count);
inline Rect WideBarCell(int index) { return BarCellRect(index, 3); }

/// The bar of three whose other two places lead to the garage and the race hub. `leave` runs before either switch.
void DrawWideBar(Gui& gui, std::string_view firstStyle, const std::function<void()>& first,
                 const std::function<void()>& leave = {});

}  // namespace kestrune
