/*
 * Keeps the list of sheets and composes a page from tiles. `DrawSheet` has `DrawTile` paint a
 * backdrop, the tile's picture and its caption, then places the result in a grid whose y axis
 * points up.
 */
#include "app/gallery/Sheet.h"

#include "platform/scene/World.h"
#include "platform/text/TextLayout.h"

namespace kestrune {
namespace {

constexpr int CaptionHeight = 20;  ///< pixels

Image DrawTile(const Tile& tile, const PictureSetup& setup) {
    Image image(setup.width, setup.height + CaptionHeight);
    // Starting at 1 leaves row and column 0 without backdrop, which sets neighbouring tiles apart.
    for (int y = 1; y < image.Height(); ++y) {
        const Color backdrop = Lerp(Color::Hex(0x6a6d7a), Color::Hex(0x24252a), 1.0f * y / image.Height());
        for (int x = 1; x < image.Width(); ++x) image.Set(x, y, backdrop);
    }
    const Image picture = tile.draw(setup);
    // Clears away the objects of this picture before the next tile is drawn.
    World::FinishDestruction();
    image.Draw(picture, (setup.width - picture.Width()) / 2, CaptionHeight + (setup.height - picture.Height()) / 2);
    const TextLayout caption = LayOutTextToFit(tile.caption, {.size = 15, .bold = true, .markup = Markup::None},
                                               Vec2(setup.width - 12, CaptionHeight));
    // Text rows count downwards and image rows upwards, hence the flip.
    RasterizeText(caption, {6, 0}, [&](int x, int y, Color color) { image.Blend(x, CaptionHeight - y, color); });
    return image;
}

}  // namespace

Sheet::Sheet(std::string name, std::function<std::vector<Tile>()> tiles)
    : name(std::move(name)), tiles(std::move(tiles)) {
    All().push_back(*this);
}

std::vector<Sheet>& Sheet::All() {
    // Created on first use, so sheets in other source files can register during static
    // initialisation in whatever order the files come.
    static std::vector<Sheet> sheets;
    return sheets;
}

Tile ModelTile(const std::string& path) {
    return {path, [path](const PictureSetup& setup) { return RenderModelPicture(path, setup); }};
}

Image DrawSheet(std::span<const Tile> tiles, const PictureSetup& setup, int columns) {
    // Rounds up: 7 tiles in 5 columns need (7 + 4) / 5 = 2 rows, and the first tile goes to row 1,
    // the upper one.
    const int count = static_cast<int>(tiles.size()), rows = (count + columns - 1) / columns;
    const int rowHeight = setup.height + CaptionHeight;
    Image sheet(setup.width * std::min(columns, count), rowHeight * rows, Colors::Black);
    for (int index = 0; index < count; ++index) {
        sheet.Draw(DrawTile(tiles[index], setup), index % columns * setup.width,
                   (rows - 1 - index / columns) * rowHeight);
    }
    return sheet;
}

}  // namespace kestrune
