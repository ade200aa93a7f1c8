/*
 * Finds an official class's display texts by its position in TournamentClasses.
 */
#pragma once

#include <array>
#include <string_view>

#include "race/scene/TournamentClasses.h"

namespace kestrune {

/// How the overview, the standings and the ladder present an official class.
struct ClassTexts {
    std::string_view title;
    std::string_view onButton;
    std::string_view pointsTitle, pointsSubtitle;
};

inline const ClassTexts& TextsOf(const TournamentClass& entry) {
    static constexpr std::array<ClassTexts, 10> Texts{{
        {"Bracket", "Bracket", "Bracket", "1/4 Mile Bracket"},
        {"6.0 Index", "Index", "Index", "1/8 Mile 6.0 Index"},
        {"x275", "x275", "x275", "1/8 Mile Drag Radial"},
        {"Nitrous X", "N/X", "N/X", "1/8 Mile Nitrous X"},
        {"Ultra Street", "U/S", "U/S", "1/8 Mile Ultra Street"},
        {"No Time", "No Time", "N/T", "1/4 Mile No Time"},
        {"Outlaw Drag Radial", "ODR", "ODR", "1/8 Outlaw Drag Radial"},
        {"Outlaw Pro Mod", "OPM", "OPM", "1/8 Mile Outlaw Pro Mod"},
        {"Insane Pro Mod", "IPM", "IPM", "1/4 Mile Insane Pro Mod"},
        {"Radial vs World", "RvW", "RvW", "1/8 Mile Radial vs World"},
    }};
    // The subtraction yields the index, so `entry` must be the table's own element and not a copy.
    // The texts above must keep the order of TournamentClasses. An index past the last text makes
    // at() throw.
    return Texts.at(&entry - TournamentClasses.data());
}

}  // namespace kestrune
