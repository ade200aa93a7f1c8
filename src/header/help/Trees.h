#pragma once

#include "platform/gui/Gui.h"

/// The christmas trees that the help pages play, at `time` seconds into their cycle.
namespace kestrune::Help {

void DrawSportsmanTree(Gui& gui, float time);
/// The left lane has a head start of one second.
void DrawBracketTree(Gui& gui, float time);
void DrawProTree(Gui& gui, float time);

}  // namespace kestrune::Help
