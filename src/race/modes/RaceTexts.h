/*
 * Maps each setting to a fixed row of text. The panel functions that draw the rows pass them to
 * Tr, so the wording here is also what the translation is asked for.
 */
#pragma once

#include <string_view>

#include "core/RaceTypes.h"
#include "online/rooms/RoomTypes.h"

// The rows in which the race panels state their settings, untranslated.
namespace kestrune {

constexpr std::string_view LocationRow(Location location) {
    switch (location) {
        case Location::dragstrip: return "Location   Dragstrip";
        case Location::theRock: return "Location   The Rock";
        case Location::street: return "Location   City";
        // Serves free roam and every place without a case above.
        default: return "Location   Free Roam";
    }
}

constexpr std::string_view TreeRow(TreeType tree) {
    if (tree == TreeType::Sportsman) return "Tree   Sportsman";
    return tree == TreeType::Pro ? "Tree   Pro" : "Tree   Instant Green";
}

constexpr std::string_view DistanceRow(Distance distance) {
    return distance == Distance::QuarterMile ? "Distance   1/4 Mile" : "Distance   1/8 Mile";
}

}  // namespace kestrune
