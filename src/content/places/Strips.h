#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

/// The big event strip, at dusk between full grandstands.
void BuildStadiumStrip(Object& root);
/// A club strip in the desert, at midday.
void BuildDesertStrip(Object& root);
/// The barrels that mark the end of the stadium's safe stopping area.
void BuildWaterBarrels(Object& root);

}  // namespace kestrune
