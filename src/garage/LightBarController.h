#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

/// A police car's light bar, whose halves flash in turn. It shows its children "LeftOnGO" or "LeftOffGO", and
/// "RightOnGO" or "RightOffGO".
class LightBarController : public Component {
public:
    bool lightStatus = false;

    void EnableLights() { lightStatus = true; }
    void DisableLights();
    bool AreLightsEnabled() const { return lightStatus; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Show(bool left, bool right);

    float flashTimer_ = 0;
};

}  // namespace kestrune
