#pragma once

#include "platform/gui/Gui.h"

namespace kestrune {

/// The price buttons of a premium texture that the current car lacks, at `y`, a share of the screen's height.
void DrawTextureOffer(Gui& gui, int textureID, float y);

}  // namespace kestrune
