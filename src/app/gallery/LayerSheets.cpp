/*
 * Declares the sheet of layer textures, with one tile for each texture id and the id as its
 * caption.
 */
#include <fmt/format.h>

#include "app/gallery/Sheet.h"
#include "content/cars/ShowCar.h"
#include "content/textures/Layers.h"

namespace kestrune {
namespace {

constexpr std::array Bodies = {100, 6, 31, 9, 43, 67, 19};
constexpr std::array<uint32_t, 5> Paints = {0x8c0808, 0x0a38a0, 0x141418, 0x08606a, 0x340c64};

/// Every layer texture, on a changing choice of bodies.
const Sheet Layers("layers", [] {
    std::vector<Tile> tiles;
    for (const int id : LayerTextureIds()) {
        // The two lists have seven and five entries, so a pairing of body and paint returns after
        // 35 ids. Id 8 takes entry 1, body 6, and paint entry 3.
        const ShowCar car{.bodyId = Bodies[id % Bodies.size()],
                          .paint = Color::Hex(Paints[id % Paints.size()]),
                          .topLayer = LayerTexturePath(id)};
        tiles.push_back({fmt::format("{:02}", id), [car](const PictureSetup& setup) {
                             return RenderPicture([&](Object& root) { car.Build(root); }, setup);
                         }});
    }
    return tiles;
});

}  // namespace
}  // namespace kestrune
