#include <fmt/format.h>

#include "app/gallery/Sheet.h"
#include "content/parts/WheelDesigns.h"

namespace kestrune {
namespace {

/// Every wheel sold, front and rear, with the right-hand forms of the directional ones, and the rear tyres.
const Sheet Wheels("wheels", [] {
    std::vector<Tile> tiles;
    for (const char* axle : {"Front", "Rear"}) {
        for (int id = 0; id <= 40; ++id) {
            if (WheelDesignOf(id).id != id) continue;
            const std::string path = fmt::format("Wheels/Wheels{}{:02}", axle, id);
            tiles.push_back(ModelTile(path));
            if (id == 31 || id == 38 || id == 40) tiles.push_back(ModelTile(path + "_reversed"));
        }
    }
    for (const char* path :
         {"Wheels/WheelsFront22Dragster", "Wheels/TiresStock", "Wheels/TiresRadial", "Wheels/TiresSlicks"}) {
        tiles.push_back(ModelTile(path));
    }
    return tiles;
});

}  // namespace
}  // namespace kestrune
