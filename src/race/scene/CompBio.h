#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// Shows the card of a career opponent until the player takes the controls.
class CompBio : public Component {
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
