#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The browser of running races, by type. A tap on one joins its room to watch.
class RaceSpectator : public Component {
    void OnSwitchOn() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
