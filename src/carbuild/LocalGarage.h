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

/// The device's copy as it was read. The copy is stored twice, so that one damaged text still leaves the other.
struct LocalCopy {
    enum class State {
        Missing,   ///< no copy was ever written
        Intact,    ///< the copy reads
        Restored,  ///< it was damaged, and its spare has taken its place
        Lost,      ///< both texts are damaged, and the copy is gone
    };
    State state = State::Missing;
    std::shared_ptr<VGarage> garage;  ///< null unless intact or restored
};

/// Reads the copy. A damaged text is kept aside in the preferences, under its key with ".damaged" appended, before
/// anything can overwrite it.
LocalCopy ReadLocalCopy();

}  // namespace kestrune
