#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The throttle plates of an injector hat, which open with the throttle. They are hinged on their local x.
class Butterflies : public Component {
    void OnFrame() override;

    float rotation_ = 0;  ///< degrees: 0 closed, -90 open
};

}  // namespace kestrune
