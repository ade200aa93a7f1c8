#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// Puts a car back on its wheels, by itself after a while or when the driver asks.
class CarSelfRighting : public Component {
public:
    void RightCar(bool isManualFlip);
    /// Starts the wait between two manual flips.
    void ResetManualFlipTime();

private:
    void OnFrame() override;

    double manualFlipTime_ = 0;
    /// When the car was last upright or fast: a car that lies tipped from its first frame on is righted once the run
    /// has lasted the wait.
    double lastOkTime_ = 0;
};

}  // namespace kestrune
