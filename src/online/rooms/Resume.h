#pragma once

// Catching up after the game was in the background.
namespace kestrune {

/// Re-bases the tournament clocks and, unless the player is working on a car or buying, reloads the garage, which
/// another device may have changed.
void OnResumedFromPause();

/// Takes each series' clock from the time that is left of its round on the unscaled clock.
void UpdateTournamentTimesFromPause();

}  // namespace kestrune
