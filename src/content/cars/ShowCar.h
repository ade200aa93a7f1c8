#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace kestrune {

/// A car put together for a picture, without the game's components.
struct ShowCar {
    int bodyId = 1;
    Color paint = Color::Hex(0x8c0808);  ///< a body colour, in which 0.66 reads as white
    /// Models from the body's folder. Those that it lacks are left out. A hood, or an open car's engine and headers,
    /// are added when none is named.
    std::vector<std::string> parts;
    int wheelId = 1;
    std::string topLayer;  ///< the path of a layer texture, if any
    Color layerTint = Colors::White;
    Vec2 wheelLift;  ///< m by which the front and rear wheels are moved up into the body
    Vec2 wheelScale{1};

    void Build(Object& root) const;
};

}  // namespace kestrune
