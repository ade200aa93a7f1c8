#pragma once

namespace kestrune {

/// Registers "Vehicles/Wheelie{1,2}" and "Vehicles/Chute{Single,Dual}", each also with "FED" for the dragsters.
void RegisterTailGear();

}  // namespace kestrune
