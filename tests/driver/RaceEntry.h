#pragma once

#include <string>

#include "core/Lane.h"
#include "core/RaceTypes.h"
#include "online/rooms/RoomTypes.h"

namespace kestrune {

class Driver;

struct RaceEntry {
    std::string mode = "TandT";
    Location track = Location::dragstrip;
    TreeType tree = TreeType::Sportsman;
    Lane lane = Lane::Left;
};

/// Hosts a race from the menu scene without its set-up screen, and returns once the car stands on the track.
void EnterRace(Driver& driver, const RaceEntry& entry = {});

}  // namespace kestrune
