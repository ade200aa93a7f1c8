#pragma once

#include "platform/scene/Math.h"

/// What wheels and bodies agree on, in metres at scale 1. A wheel is made for the left side: its face is towards -x.
namespace kestrune::WheelSizes {

inline constexpr float FrontRadius = 0.37f, FrontWidth = 0.2f;
inline constexpr float RearRadius = 0.44f, RearWidth = 0.35f, RearRimRadius = 0.235f;

/// From the anchor out to the tyre's outer wall. A rear tyre sits outboard of its anchor, because the game moves the
/// anchor inwards as it widens the tyre.
inline constexpr float FrontOuterWall = 0.1f, RearOuterWall = 0.3f;

/// The hub of the wheelie bars' roller, from `WheelieLocation` in car space. That anchor is 0.5 above the ground.
inline const Vec3 WheelieRoller{0, -0.28f, -2.2f};
inline constexpr float WheelieRollerRadius = 0.06f;

}  // namespace kestrune::WheelSizes
