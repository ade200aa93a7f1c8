#pragma once

#include <functional>

/// Runs a frame, and lets the engine's subsystems take their turns in it.
namespace kestrune::Loop {

/// In the order in which they run.
enum class Phase {
    Input,     ///< this frame's touches and keys are made current
    Messages,  ///< backend answers and room notifications; the pending starts follow
    Physics,   ///< once a physics step, after every `OnPhysicsStep`
    Gestures,  ///< after the frame's last physics step; every `OnFrame` and the due routines follow
    Animate,   ///< clips, particles and the like; every `OnLateFrame` follows
    Gui,       ///< the GUI events; destruction and scene changes follow
    End,       ///< sound, outgoing streams, saving
};

void Attach(Phase phase, std::function<void()> work);

/// One whole frame, `realSeconds` after the last. It draws nothing.
void Step(double realSeconds);

/// Steps through this much time at 60 frames a second.
void StepFor(double seconds);

/// Asks the program to end after this frame.
void Quit();
bool QuitRequested();

}  // namespace kestrune::Loop
