#pragma once

#include <span>
#include <string_view>

#include "shop/paint/PaintCar.h"

namespace kestrune {

struct PaintJob {
    const Livery& livery;
    std::span<const PaintCar::Pictures, Livery::SlotCount> pictures;
    int body = 1;
    bool matte = false;
    std::string_view wheelBuild;  ///< the build whose wheel finishes are shown
};

/// Gives each renderer on and below `car` the material that its tag asks for.
void ApplyPaint(const Object& car, const PaintJob& job);

}  // namespace kestrune
