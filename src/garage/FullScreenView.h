#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// A tap on the car hides the menus. The next tap brings up a button, which brings them back.
class FullScreenView : public Component {
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    std::optional<Vec2> tapStart_;  ///< of a touch that may yet be a tap, in pixels
};

}  // namespace kestrune
