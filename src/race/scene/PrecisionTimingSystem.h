#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// The keys of the player's car on a desktop. They add to what the fingers do through `DriverInput`, which reads every
/// touch and runs first, so that no finger is read twice.
class PrecisionTimingSystem : public Component {
public:
    /// A shift key is held, which lights the shifter as a finger resting on it does.
    static bool ShiftKeyHeld();

private:
    void OnFrame() override;
    void CheckInputs();
};

}  // namespace kestrune
