/*
 * Gives this member a weak, empty body, which a strong definition replaces at link time.
 */
#include "vehicle/Vehicle.h"

[[gnu::weak]] void kestrune::Vehicle::SetDefaultLane() {}  // TODO
