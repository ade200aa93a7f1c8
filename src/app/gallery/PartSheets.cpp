#include <fmt/format.h>

#include "app/gallery/Sheet.h"
#include "content/parts/WheelDesigns.h"

namespace kestrune {
namespace {

const Sheet Wheels("wheels", [] {
    std::vector<Tile> tiles;
    for (int id = 0; id <= 40; ++id)
        if (WheelDesignOf(id).id == id) tiles.push_back(ModelTile(fmt::format("Wheels/WheelsFront{:02}", id)));
    return tiles;
});

}  // namespace
}  // namespace kestrune
