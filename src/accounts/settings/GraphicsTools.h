#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// Caps the frame rate, and switches itself off.
class MaxFPS : public Component {
public:
    int maxFPS = 60;

private:
    void OnSwitchOn() override;
};

/// A developer's overlay: shows the frame rate and steps the quality down every 100 frames. No scene ships with it.
class Quality : public Component {
    void OnStart() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    float avg = 0;  ///< seconds a frame
    int avgFrameRate = 0, frameCount = 0;
};

/// A developer's panel: sets the quality, or deletes all preferences and so the local garage. No scene ships with it.
class Manage_Quality : public Component {
    void OnWake() override;
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
