#pragma once

#include "platform/scene/Time.h"

namespace kestrune {

/// The share of the remaining way that something gliding at `rate` (a second) covers in this frame.
inline float GlideShare(float rate) { return rate * Time::Delta(); }

}  // namespace kestrune
