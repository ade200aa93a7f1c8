#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// Shows the current car in the menu scene.
class Garage : public Component {
public:
    static inline bool DestroyTheCar = false;      ///< asks for the shown car to be made anew
    static inline bool DestroyTheSticker = false;  ///< asks for its sticker texts to be rewritten
};

}  // namespace kestrune
