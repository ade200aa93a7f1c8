#pragma once

namespace kestrune {

/// Has the game's components put on every car body and car part as it is made.
void RegisterCarEquipment();

}  // namespace kestrune
