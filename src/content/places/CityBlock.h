#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

/// The city is a grid of square tiles. Each is one block, with half of a street along each edge.
namespace CityGrid {
inline constexpr float Pitch = 106;        ///< metres from street to street
inline constexpr float HalfStreet = 6.2f;  ///< from the centre line to the kerb
inline constexpr float LaneCenter = 2.55f;
inline constexpr float CrossStreetZ = -6;  ///< of the street that crosses x = 0 nearest to the origin
}  // namespace CityGrid

enum class BlockKind {
    Built,
    Plaza,  ///< its buildings stand back from the +x side, behind trees
};

/// Adds the block whose corner of least x and z is at that crossing of the grid.
void AddCityBlock(Object& root, int column, int row, BlockKind kind = BlockKind::Built);

/// Far towers on every side of `center`.
void AddSkyline(Object& root, Vec3 center);

}  // namespace kestrune
