#pragma once

#include <optional>
#include <string>

#include "carbuild/GarageCodec.h"
#include "carbuild/VData.h"

namespace kestrune {

/// The owner of a garage that any player may take.
inline constexpr char GuestOwner[] = "Guest";

bool BelongsToPlayer(const VGarage& garage);
/// Logs an error for a garage with an empty slot among its cars; such a one is never stored.
bool CheckHasAllCars(const VGarage& garage);
/// The garage as a save writes it; nothing if a value does not fit the record, which is logged. Such a garage is never
/// stored, so every copy keeps what it last held.
std::optional<std::string> EncodeForSave(const VGarage& garage,
                                         GarageCodec::EmptySlots emptySlots = GarageCodec::EmptySlots::Keep);
/// Stores the garage, with its owner as it stands, and the cash.
void WriteLocalCopy(const VGarage& garage);
/// Reads the copy once, before the first write of a run can replace it, and keeps a damaged one aside; true if this
/// call kept one. A login that loads the backend's garage never reads the copy otherwise.
bool KeepDamagedCopyAside();

/// The device's copy as it was read.
struct LocalCopy {
    enum class State {
        Missing,  ///< no copy was ever written
        Intact,   ///< the copy reads
        Lost,     ///< the copy is damaged, and gone
    };
    State state = State::Missing;
    std::shared_ptr<VGarage> garage;  ///< null unless intact
};

/// Reads the copy. A damaged text is kept aside in the preferences, under its key with ".damaged" appended, before
/// anything can overwrite it.
LocalCopy ReadLocalCopy();

}  // namespace kestrune
