#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

struct Touch;

/// The pedals, the shifter, the purge and the chute of the player's car, from the first two fingers on the screen
/// and, on a desktop, from the keys. Add it before `DriverInput`, whose hold at the line and tyre-pressure buttons
/// have the last word.
class PrecisionTimingSystem : public Component {
public:
    // Whether a finger lies inside a zone; a finger on its edge is outside.
    static bool TouchGas(const Touch& touch);
    static bool TouchBrake(const Touch& touch);
    static bool TouchShift(const Touch& touch);
    static bool TouchPurge(const Touch& touch);
    static bool TouchChute(const Touch& touch);

    /// A shift key is held, which lights the shifter as a finger resting on it does.
    static bool ShiftKeyHeld();

private:
    void OnFrame() override;
    void CheckInputs();
};

}  // namespace kestrune
