#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

namespace kestrune {

struct PlacedGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    Vec2 pen;        ///< on the baseline, in pixels from the block's top left, y down
    float size = 0;  ///< pixels to the em
    Color color;
};

/// A block of set text. Blanks take room but have no glyph.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    float widthScale = 1;
};

/// Sets a text of any bytes: broken UTF-8 shows as a replacement mark, and a text of absurd length is cut.
/// `wrapWidth` (pixels) counts only if the format wraps.
TextLayout LayOutText(std::string_view text, const TextFormat& format, float wrapWidth = 0);

/// The same, but made smaller where that is needed to stay inside `room`.
TextLayout LayOutTextToFit(std::string_view text, TextFormat format, Vec2 room);

/// The top left corner of a block that is anchored in `box`. It may overflow on any side.
Vec2 AnchorBlock(Vec2 blockSize, const Rect& box, Anchor anchor);

/// Calls `plot(x, y, color)` for each pixel that the text covers, with the coverage in the colour's alpha.
/// `origin` is the block's top left corner; y runs down. This is how words get into a CPU image.
template <class Plot>
void RasterizeText(const TextLayout& layout, Vec2 origin, Plot&& plot) {
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Vec2 pen = origin + placed.pen;
        const float column = std::floor(pen.x);
        const GlyphBitmap bitmap = placed.font->Rasterize(placed.glyph, placed.size, layout.widthScale, pen.x - column);
        const int left = static_cast<int>(column) + bitmap.left;
        const int top = static_cast<int>(std::round(pen.y)) - bitmap.top;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                Color color = placed.color;
                color.a *= static_cast<float>(bitmap.coverage[y * bitmap.width + x]) / 255;
                if (color.a > 0) plot(left + x, top + y, color);
            }
        }
    }
}

}  // namespace kestrune
