#pragma once

namespace kestrune {

/// Registers the flames, sparks and vapours of a car, and its centre-of-gravity marker.
void RegisterEffects();

}  // namespace kestrune
