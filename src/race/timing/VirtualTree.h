#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The christmas tree, or the street's stop light, drawn over the corner of the screen while the player stages.
class VirtualTree : public Component {
    void OnGui(Gui& gui) override;
};

/// The rim of the driver's helmet, from the current skin.
void DrawHelmetFrame(Gui& gui);

}  // namespace kestrune
