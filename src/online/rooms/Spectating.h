#pragma once

#include "core/Lane.h"
#include "platform/scene/Component.h"

// A spectator's view of a race. The three components lie on one object, and the last two start switched off.
namespace kestrune {

/// Switches the overlay on when the scene is loaded for watching.
class IsSpectator : public Component {
    void OnWake() override;
};

/// The overlay: the choice of camera, the racers' names and figures, and the way out.
class SpectatorDisplays : public Component {
public:
    /// The car at which the fixed cameras aim. With none they stand still.
    static inline Lane trackedLane = Lane::None;

private:
    void OnWake() override;
    void OnStart() override;
    void OnGui(Gui& gui) override;

    bool hideDisplay_ = false;
};

/// Places the main camera by `Memory::SpectatorCamera`, once the cars have moved.
class SpectatorCameras : public Component {
    void OnLateFrame() override;
};

}  // namespace kestrune
