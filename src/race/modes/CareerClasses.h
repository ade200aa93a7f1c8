#pragma once

#include <array>
#include <span>
#include <string>

#include "core/Memory.h"
#include "online/rooms/RoomTypes.h"

namespace kestrune {

/// One of the six career tournaments. Its prizes are in `CareerPrizes`.
struct CareerClass {
    std::string_view key;
    Location track;
    int fee;
    bool offersDelayBox;
    std::string_view title;
    std::string_view ladderTitle;
    std::string_view tileStyle;
    std::string_view chosenTileStyle;
};

/// By `Header::ClassIndex` - 1.
inline constexpr std::array<CareerClass, 6> CareerClasses{{
    {"StreetTournament", Location::street, 50, false, "Street Class", "Street Class", "StreetClass", "StreetLabel"},
    {"ProTournament", Location::dragstrip, 100, false, "Pro Class", "Pro Class", "ProClass", "ProLabel"},
    {"SuperProTournament", Location::dragstrip, 200, true, "Super Pro", "Super Pro Class", "SuperProClass",
     "SuperProLabel"},
    {"RadialTournament", Location::street, 500, true, "Drag Radial", "Drag Radial - No Wheelie Bars", "DragRadial",
     "DragRadialLabel"},
    {"OutlawTournament", Location::street, 1000, true, "Outlaw 10.5", "Outlaw 10.5\" Slicks Class", "Outlaw",
     "OutlawLabel"},
    {"QuickTournament", Location::dragstrip, 1500, true, "Quick 16", "Quick 16 Class - No Rules!", "Quick",
     "QuickLabel"},
}};

inline constexpr int CareerRounds = 4;

/// The computer driver at `place` in a round of the ladder; the player meets the one at place 0. Empty before the draw.
inline std::string CareerDriver(int round, size_t place = 0) {
    const std::span<const std::string> fields[] = {
        Memory::Round1, Memory::Round2, Memory::Round3, {&Memory::Round4, 1}};
    const bool drawn = round >= 1 && round <= CareerRounds && place < fields[round - 1].size();
    return drawn ? fields[round - 1][place] : "";
}

}  // namespace kestrune
