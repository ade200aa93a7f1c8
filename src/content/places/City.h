#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

/// One long street at night, closed off for racing.
void BuildStreetRace(Object& root);
/// Blocks of the same city to drive around in.
void BuildDowntown(Object& root);

}  // namespace kestrune
