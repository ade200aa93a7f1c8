#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

class Vehicle;

/// Turns the fingers on the screen into the controls of the player's car, and shifts for a player who lets it.
class DriverInput : public Component {
public:
    /// The player has taken the controls, so the opponent's card makes way.
    static inline bool DestroyBio = false;
    /// The player's lane has shown its green or its red.
    static bool isRaceStarted();

    /// Set by the car: 1 when the shifter shifts up, -1 when it shifts down.
    int ShiftDirection = 1;
    /// A finger rests on the shifter.
    bool ShiftIcon = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void ProcessTouchInput();
    void Autoshift();

    Handle<Vehicle> vehicle_;
    float shiftDelay_ = 0;  ///< seconds above the shift point before an automatic shift
    float shiftTimer_ = 0;
    bool raceStarted_ = false;
};

}  // namespace kestrune
