#pragma once

#include "vehicle/Vehicle.h"

// What a car shows and sounds like while it is driven. None of it acts on the driving.
namespace kestrune {

// Effects.cpp

void ExhaustFlames(Vehicle& car);
void ShowNitrousPurge(Vehicle& car);
void ShowLamps(Vehicle& car);
void ShowTireSmoke(Vehicle& car);
/// Lays rubber while the tyres spin.
void ApplyBurnout(Vehicle& car);
void ShowSparks(Vehicle& car, const Contact& contact);

// Sounds.cpp

/// Puts the nine sources on the car, with the clips that suit its engine.
void SetUpSounds(Vehicle& car);
void PlaySounds(Vehicle& car);
void RestartEngineSound(Vehicle& car);
void PlayUpshiftSound(Vehicle& car);
/// The bangs of a turbo that is kept spinning in the beams. Called on each such step.
void PlayAntiLagPops(Vehicle& car);

}  // namespace kestrune
