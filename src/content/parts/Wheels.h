#pragma once

namespace kestrune {

/// Registers the models in "Wheels/".
void RegisterWheels();

}  // namespace kestrune
