#pragma once

#include "carbuild/VData.h"

namespace kestrune {

/// The owner of a garage that any player may take.
inline constexpr char GuestOwner[] = "Guest";

bool BelongsToPlayer(const VGarage& garage);
/// Logs an error for a garage with an empty slot among its cars; such a one is never stored.
bool CheckHasAllCars(const VGarage& garage);
/// Stores the garage, with its owner as it stands, and the cash.
void WriteLocalCopy(const VGarage& garage);

}  // namespace kestrune
