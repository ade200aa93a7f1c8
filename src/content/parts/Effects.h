#pragma once

namespace kestrune {

/// Registers the flames, sparks and vapours of a car.
void RegisterEffects();

}  // namespace kestrune
