#pragma once

// The scenes put the game's components on the objects that content makes.
namespace kestrune {

void RegisterMenuScenes();
void RegisterRaceScenes();

inline constexpr const char* FirstScene = "_Intro";

}  // namespace kestrune
