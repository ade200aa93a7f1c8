#pragma once

namespace kestrune {

class Gui;

/// The controller page of a car that has no power adder: it sells the six common ones.
void DrawAdderOffers(Gui& gui);

}  // namespace kestrune
