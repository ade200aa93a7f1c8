/*
 * Names the scenes and sorts them for callers: the two strips and the city are timed, free roam is
 * a race but not timed, and the intro and menu are neither.
 */
#pragma once

#include <string_view>

namespace kestrune {

namespace SceneName {

inline constexpr char Intro[] = "_Intro";
inline constexpr char Menu[] = "_Garage";
inline constexpr char FirstStrip[] = "_Track_v2";
inline constexpr char SecondStrip[] = "_Track_2";
inline constexpr char City[] = "_City";
inline constexpr char FreeRoam[] = "_CityFreeRoam";

constexpr bool IsTimed(std::string_view scene) { return scene == FirstStrip || scene == SecondStrip || scene == City; }
constexpr bool IsRace(std::string_view scene) { return IsTimed(scene) || scene == FreeRoam; }

}  // namespace SceneName

}  // namespace kestrune
