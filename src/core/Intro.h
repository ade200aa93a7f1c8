#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// All that the first scene holds: it goes on to the menus.
class Intro : public Component {
private:
    void OnStart() override;
};

}  // namespace kestrune
