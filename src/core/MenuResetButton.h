#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// A way back for the player if a race screen has been switched off with nothing in its place.
class MenuResetButton : public Component {
private:
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
