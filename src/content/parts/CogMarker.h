#pragma once

namespace kestrune {

/// Registers the model "CoG": the quartered disc that marks a car's centre of gravity, seen from either side.
void RegisterCogMarker();

}  // namespace kestrune
