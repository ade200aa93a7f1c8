#pragma once

namespace kestrune {

class Gui;

namespace RaceScreenGUIStyles {

/// The skin, depth and font sizes of the race set-up screens and the lobbies. They call it first on every GUI event.
void SetStyles(Gui& gui);

}  // namespace RaceScreenGUIStyles
}  // namespace kestrune
