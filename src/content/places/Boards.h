#pragma once

#include "content/places/Course.h"

// The boards beside a course, whose texts and lamps the timing system works.
namespace kestrune {

/// For each lane, the scoreboard past the finish with its win lamps, and the slip board in the shutdown area.
/// `x` is how far from the centre line they stand, and `scale` their size.
void AddResultBoards(Object& root, float x, float scale = 1);

void AddDialInBoards(Object& root, float x);

/// "Flashlight": the chequered line and its arch. It stands at the eighth mile until a race moves it.
void AddFinishLine(Object& root, const Course& course);

/// A sign that faces -z, with a row of chasing lamps.
Object& AddMarquee(Object& parent, Vec3 position, const char* title);

}  // namespace kestrune
