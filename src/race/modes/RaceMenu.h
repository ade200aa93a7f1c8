#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The race hub.
class RaceMenu : public Component {
public:
    static void ResetFlashingText() {}  // TODO
};

}  // namespace kestrune
