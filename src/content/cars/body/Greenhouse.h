#pragma once

#include "content/cars/body/BodySpec.h"

namespace kestrune::Cars {

/// Adds the driver's half of the pillars, roof and windows, and returns the painted part of them.
Shape AddGreenhouse(const BodySpec& body, Assembly& half);

/// Opens the shell under the cabin and lines the hole.
void AddCockpitTub(const BodySpec& body, Shape& shell, Assembly& half);

}  // namespace kestrune::Cars
