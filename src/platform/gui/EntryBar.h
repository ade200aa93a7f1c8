#pragma once

namespace kestrune {

class Gui;

/// Shows the text of the open on-screen keyboard, if there is one, with buttons to finish or cancel it.
void DrawEntryBar(Gui& gui);

}  // namespace kestrune
