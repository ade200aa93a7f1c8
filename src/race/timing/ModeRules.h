#pragma once

#include <string_view>

#include "core/Memory.h"

namespace kestrune {

/// The row of the rule table for one race mode, with the player's and the host's choices filled in.
struct ModeRules {
    enum Trait : unsigned {
        Breakout = 1 << 0,
        DialIns = 1 << 1,
        HiddenTimes = 1 << 2,
        Wagers = 1 << 3,
        NoTransBrake = 1 << 4,
        DialHeading = 1 << 5,  ///< the virtual tree shows the two dial-ins in place of a heading
        CityReplay = 1 << 6,   ///< the replay is set in the street
    };

    std::string_view key;
    Distance distance = Distance::EighthMile;
    TreeType tree = TreeType::Sportsman;
    unsigned traits = 0;
    std::string_view treeHeading;
    std::string_view slipTitle;

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

/// A key that names no mode gives a plain eighth-mile sportsman race with an empty `key`.
ModeRules RulesOf(std::string_view mode = Memory::GameSubScreen);

/// The rules of a grudge race with these settings.
ModeRules GrudgeRulesOf(std::string_view setup);

/// The display name of the current grudge class.
std::string_view GrudgeClassName();

}  // namespace kestrune
