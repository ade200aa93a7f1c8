#pragma once

#include "platform/input/SwipePager.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// The race hub's strip of mode pictures, with a dot for each page. It is always on, draws while no mode is chosen, and
/// takes swipes on the race screens even then.
class ImageDisplayXYHorizontal : public Component {
private:
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    SwipePager swipeCtrl_;
};

}  // namespace kestrune
