#pragma once

#include "platform/render/Image.h"

namespace kestrune {

/// What the years have done to a car's paint.
struct Weathering {
    unsigned seed = 0;
    float rust = 0;    ///< 0..1
    float primer = 0;  ///< 0..1, for patches of unfinished repair
};

/// A layer picture with its design chipped, and with dust, primer and rust where a car gathers them.
Image Weathered(Image layer, const Weathering& weathering);

}  // namespace kestrune
