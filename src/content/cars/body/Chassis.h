#pragma once

#include "content/cars/body/BodySpec.h"

namespace kestrune::Cars {

/// Adds the driver's half of what shows of the frame: bare axles, and an open car's rails, tank and front wing.
void AddChassis(const BodySpec& body, Assembly& half);

/// Half of a wing, from the centre line out to `span`, with its leading edge on the x axis.
Shape Airfoil(float chord, float span);

}  // namespace kestrune::Cars
