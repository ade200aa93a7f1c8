#pragma once

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "platform/scene/Scenes.h"

namespace kestrune {

inline bool InGarage() { return Scenes::Current() == SceneName::Menu; }
inline bool InRaceScene() { return SceneName::IsRace(Scenes::Current()); }
/// In the garage a car is only looked at, unless the augmented-reality view lets it drive.
inline bool IsOnShow() { return InGarage() && !Memory::AREnabled; }

}  // namespace kestrune
