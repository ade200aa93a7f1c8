#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The keyboard controls of the player's car on a desktop. Add it after `DriverInput`: keys add to the touches.
class PrecisionTimingSystem : public Component {
    void OnFrame() override;
};

}  // namespace kestrune
