#pragma once

#include "platform/gui/Gui.h"

namespace kestrune {

/// The race hub's bottom bar for the screen on show, and the pager's arrows. Each bar also sets the pager's range.
void DrawRaceHubBars(Gui& gui);

}  // namespace kestrune
