#pragma once

#include "platform/gui/Gui.h"

// The two panels beside the car on show, which is the model `Memory::PartIndex`.
namespace kestrune::CarPage {

/// The card, the contents and the price of a real racer.
void DrawRacer(Gui& gui);

/// The same for any other model, with the choice of its condition.
void DrawStandardCar(Gui& gui);

/// Whether there is an account that a purchase can be kept in.
bool HasAccount();

/// The place of the upper and of the lower purchase button.
Rect UpperButton();
Rect LowerButton();

/// If there is no room for another car, says so in that place, and is true.
bool DrawGarageFull(Gui& gui, const Rect& place);

/// On the lower button.
void DrawSaleBadge(Gui& gui);

}  // namespace kestrune::CarPage
