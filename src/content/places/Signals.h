#pragma once

#include "content/places/Course.h"

// The lamps that start a race.
namespace kestrune {

/// The christmas tree of a strip, with or without the auto-start bulb on top.
void AddTree(Object& root, bool autoStart);

/// The street's tree: a gantry with a traffic light over each lane.
void AddTrafficLights(Object& root, const Course& course);

}  // namespace kestrune
