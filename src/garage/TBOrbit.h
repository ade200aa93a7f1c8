#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The camera that orbits the car in the garage.
class TBOrbit : public Component {
public:
    static inline bool Skip = false;  ///< it stays still for this frame
    static inline bool FullScreen = false;
};

}  // namespace kestrune
