#pragma once

#include "core/Memory.h"
#include "platform/gui/Gui.h"

namespace kestrune {

/// The championship points of a series' five classes, and the arrow to the other series.
void DrawStandingsPage(Gui& gui, TournamentSeries series);

}  // namespace kestrune
