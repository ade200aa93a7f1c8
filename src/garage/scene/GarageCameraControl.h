#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace kestrune {

/// Takes the camera off its orbit and beside a wheel while the tyre page asks for that. It runs after `TBOrbit`.
class GarageCameraControl : public Component {
public:
    static inline std::string FocusObject;  ///< "FrontWheels", "RearWheels" or empty
    static inline float FocusTimer = 0;     ///< seconds since the last frame of a close-up

private:
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace kestrune
