#pragma once

#include "core/Lane.h"

/// The lamps of a lane's christmas tree, or of the street light that stands for it in the city.
/// Without a timing system only the lane's state changes.
namespace kestrune::TreeLamps {

/// Puts the lane's tree into a `TreePhase` and lights that phase's lamps.
void ShowPhase(Lane lane, int phase);

/// Sets the beam's flag and its bulb.
void SetPreStaged(Lane lane, bool on);
void SetStaged(Lane lane, bool on);

/// The bulb alone.
void ShowPreStageBulb(Lane lane, bool lit);
void ShowStageBulb(Lane lane, bool lit);

/// Both trees and all win lamps.
void DarkenAll();

/// The tree has no ambers. A spectator learns that from the room, not from the mode.
bool IsInstantGreen();

}  // namespace kestrune::TreeLamps
