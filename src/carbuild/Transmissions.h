#pragma once

#include <string>
#include <string_view>

#include "carbuild/Build.h"

// The levels of `Build::Transmission`, and the gears and rpm limits that they come with.
namespace kestrune::Transmissions {

inline constexpr std::string_view Names[] = {"Street / Strip Trans", "Street / Strip Stall", "Full Race Trans",
                                             "Full Race Stall",      "Clutchless Trans",     "3 Speed Module",
                                             "4 Speed Module",       "5 Speed Module",       "6 Speed Module"};

/// All of `Build::TransmissionBlock`; empty for a converter, which keeps the gearbox.
inline constexpr std::string_view StandardGears[] = {"13252152100100100100", "",
                                                     "33252152100100100100", "",
                                                     "52252152100100100100", "63252152100100100100",
                                                     "74252188148100100100", "85266208150122100100",
                                                     "96274212173145127100"};

inline constexpr int StreetConverter = 2, RaceConverter = 4;
/// It has two gears, and each level above it is a module that adds one.
inline constexpr int Clutchless = 5;

constexpr bool IsConverter(int level) { return level == StreetConverter || level == RaceConverter; }
constexpr int GearCount(int level) { return level < Clutchless ? 3 : level - Clutchless + 2; }

/// The build with that level in it, on its standard gears. The rpm limits stay.
inline std::string Fitted(std::string_view build, int level) {
    return IsConverter(level) ? Build::Transmission.With(build, level)
                              : Build::TransmissionBlock.With(build, StandardGears[level - 1]);
}

/// The build with the rpm limits that a level is sold with. The first level has none.
inline std::string WithStandardLimits(std::string_view build, int level) {
    if (level < StreetConverter) return std::string(build);
    return Build::RpmBlock.With(build, level < RaceConverter ? "30267060" : "40369080");
}

}  // namespace kestrune::Transmissions
