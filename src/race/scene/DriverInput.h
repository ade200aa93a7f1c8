#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

class Vehicle;

/// The fingers of the player's car: every finger on the screen drives its pedals, shifter, purge, chute, trans brake
/// and tyre-pressure buttons. It holds the car at the line, reads nothing in a replay, and shifts for a player who lets
/// it. The keys are `PrecisionTimingSystem`'s, which runs after it.
class DriverInput : public Component {
public:
    /// The player has taken the controls, so the opponent's card makes way.
    static inline bool DestroyBio = false;
    /// The player's lane has shown its green or its red.
    static bool isRaceStarted();

    /// Set by the car: 1 when the shifter shifts up, -1 when it shifts down.
    int ShiftDirection = 1;
    /// A finger rests on the shifter, or a shift key is held.
    bool ShiftIcon = false;

    /// A driver who shifts up for himself once the race has started is left to it, until the game starts again.
    void DisableAutoShiftDuringRace();

private:
    void OnStart() override;
    void OnFrame() override;
    void ProcessTouchInput();
    /// The way the car has turned the shifter.
    void Shift();
    void Autoshift();

    Handle<Vehicle> vehicle_;
    float shiftDelay_ = 0;  ///< seconds above the shift point before an automatic shift
    float shiftTimer_ = 0;
    bool raceStarted_ = false;
};

}  // namespace kestrune
