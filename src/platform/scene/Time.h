#pragma once

#include <cstdint>

/// The game's one clock, in seconds. It moves only between frames, so a stepped run repeats exactly.
namespace kestrune::Time {

inline constexpr float PhysicsStep = 1.f / 60;

/// Scaled length of this frame, or `PhysicsStep` inside a physics step.
float Delta();
float UnscaledDelta();

/// Scaled engine time since start-up; inside a physics step, that step's time.
double Now();

/// Unscaled time since start-up, including what a stalled frame cuts from engine time.
double Real();

/// How far the frame is past the last physics step, as a share of a step (0..1), for drawing bodies smoothly.
float PhysicsLead();

int64_t FrameCount();

void SetScale(float scale);

/// Calendar time in seconds since 1970: the date at start-up plus `Real()`.
double Unix();
void SetStartDate(double unixSeconds);

// For the frame loop.
void BeginFrame(double realSeconds);

/// Enters the next physics step that is due, or leaves the last one and answers false.
bool NextPhysicsStep();

}  // namespace kestrune::Time
