#pragma once

namespace kestrune {

class Object;

/// Puts the shown car, the cameras and the effects into the menu scene's workshop.
void EquipWorkshop(Object& workshop);

}  // namespace kestrune
