#pragma once

namespace kestrune {

class Gui;

/// The sixteen-car ladder of the running career tournament and its outcome, inside the career page's view.
void DrawCareerLadder(Gui& gui);

}  // namespace kestrune
