#pragma once

#include <string_view>

namespace kestrune {

/// Marks along the strip, as world z. Cars run towards +z from the start line at 0; the left lane lies at x < 0.
namespace Mark {
inline constexpr int SixtyFoot = 26;
inline constexpr int EighthMile = 214;
inline constexpr int QuarterMile = 428;
}  // namespace Mark

}  // namespace kestrune
