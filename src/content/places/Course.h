#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

/// One lane, as a place names and positions its things.
struct Side {
    const char* name;
    const char* initial;
    float sign;  ///< of its x

    /// The turn that takes a prop modelled for the right side to this one.
    float Turn() const { return sign > 0 ? 0 : 180; }
};

inline constexpr Side Sides[] = {{"Left", "L", -1}, {"Right", "R", 1}};

/// The measures of a race course. It runs along +z from the start line at 0.
struct Course {
    static constexpr float Begin = -44, End = 1200;
    static constexpr float EighthMile = 214, QuarterMile = 428;

    float laneCenter;  ///< |x|
    float wall;        ///< |x| of the barriers' inner faces
};

/// What a race needs and nobody sees: the camera, the ground and walls, the spawns and the triggers.
void LayOutCourse(Object& root, const Course& course);

/// "Main Camera", "SpawnLeft" and "SpawnRight".
void AddCameraAndSpawns(Object& root, float laneCenter);

}  // namespace kestrune
