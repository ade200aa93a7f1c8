#pragma once

#include "platform/gui/Gui.h"

namespace kestrune {

enum class DynoView {
    Figures,
    Comparison,  ///< with the installed engine's curve, and the change against it
};

/// The graph and the three meters in the left frame.
void DrawDynoPanel(Gui& gui, DynoView view);

/// The installed engine, part by part, in two columns.
void DrawEngineSheet(Gui& gui);

}  // namespace kestrune
