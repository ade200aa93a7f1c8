#pragma once

#include "platform/scene/Math.h"

/// Where the fingers drive, in shares of the screen from its bottom left.
namespace kestrune::TouchZone {

inline constexpr Rect Brake{0, 0, 0.2f, 0.3f};
inline constexpr Rect Shift{0.22f, 0, 0.155f, 0.3f};
inline constexpr Rect Purge{0.375f, 0, 0.205f, 0.3f};
inline constexpr Rect Throttle{0.75f, 0, 0.25f, 0.3f};
inline constexpr Rect Chute{0.4f, 0.8f, 0.25f, 0.2f};
inline constexpr Rect TirePressureDown{0, 0.36f, 0.104f, 0.2f};
inline constexpr Rect TirePressureUp{0.104f, 0.36f, 0.104f, 0.2f};

}  // namespace kestrune::TouchZone
