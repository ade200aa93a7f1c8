#pragma once

#include "content/mesh/Sculpture.h"

// The workshop's furniture. Each piece stands on y = 0 with its back to a wall at z = 0, and faces -z.
namespace kestrune::WorkshopProps {

Sculpture ToolChest(float width, float height, std::uint32_t color);
/// With a vice, tins and a board of spanners above it.
Sculpture Workbench();
Sculpture TyreRack();
Sculpture Drum(std::uint32_t color);
Sculpture Shelves();
Sculpture Lockers();
Sculpture Compressor();
/// With its gas bottles, beside a steel table.
Sculpture Welder();
Sculpture TrophyShelf();
Sculpture RollerDoor();
Sculpture EngineStand();

}  // namespace kestrune::WorkshopProps
