/*
 * Sets texts in layouts, keeps these between frames and draws their glyphs as quads from the
 * atlas. Add finds or makes a layout, anchors it in the box and adds the shadow before the
 * letters. BeginFrame has to come before a frame's calls of Add, since it drops what went unused
 * since its own last call. The quads' uv belong to this painter's atlas, so the batch must be
 * drawn with that one.
 */
#include "platform/gui/paint/TextPainter.h"

#include <cmath>
#include <utility>

namespace kestrune {
namespace {

constexpr float LargestRaster = 200;  ///< pixels to the em; larger letters are magnified
constexpr float ShadowStrength = 0.8f;

/// Pure HTML colours such as blue, green and purple are too dark to read on the game's panels, so they are lightened.
Color Legible(const Color& color) {
    constexpr float LeastPeak = 0.75f, LeastLuma = 0.45f;
    Vec3 rgb(color.r, color.g, color.b);
    const float peak = std::max({rgb.r, rgb.g, rgb.b});
    if (peak < 0.5f || std::min({rgb.r, rgb.g, rgb.b}) > 0) return color;

    rgb *= std::max(LeastPeak / peak, 1.0f);
    const float luma = glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f));
    // The weights add up to 1, so mixing in white lands on the least luma: pure blue has 0.11, and
    // a share of 0.38 lifts it to 0.45.
    if (luma < LeastLuma) rgb = glm::mix(rgb, Vec3(1), (LeastLuma - luma) / (1 - luma));
    return {rgb.r, rgb.g, rgb.b, color.a};
}

}  // namespace

void TextPainter::BeginFrame() {
    for (auto entry = layouts_.begin(); entry != layouts_.end();) {
        // An entry that is kept loses its mark and has to be used again to survive the next call.
        entry = std::exchange(entry->second.used, false) ? std::next(entry) : layouts_.erase(entry);
    }
}

const TextLayout& TextPainter::LayoutOf(const std::string& text, const TextFormat& format, Vec2 room,
                                        bool shrinkToFit) {
    for (auto [entry, end] = layouts_.equal_range(text); entry != end; ++entry) {
        SetText& set = entry->second;
        if (set.format != format || set.room != room || set.shrinkToFit != shrinkToFit) continue;
        set.used = true;
        return set.layout;
    }
    TextLayout layout = shrinkToFit ? LayOutTextToFit(text, format, room) : LayOutText(text, format, room.x);
    for (PlacedGlyph& glyph : layout.glyphs) glyph.color = Legible(glyph.color);
    // The map's elements do not move when it grows, so the reference holds until BeginFrame erases
    // the entry.
    return layouts_.emplace(text, SetText{format, room, shrinkToFit, std::move(layout)})->second.layout;
}

void TextPainter::Add(TriangleBatch& batch, const std::string& text, const TextFormat& format, const Placement& place,
                      Options options) {
    // Rounded, so that a box whose size wavers by a small fraction of a pixel can still find its
    // layout.
    const TextLayout& layout = LayoutOf(text, format, glm::round(place.Size()), options.shrinkToFit);
    const Vec2 origin = AnchorBlock(layout.size, place.box, format.anchor);
    if (options.shadow) {
        const Vec2 drop(std::max(std::round(place.point), 1.0f));
        AddGlyphs(batch, layout, origin + drop, place.transform, {0, 0, 0, place.tint.a * ShadowStrength});
    }
    AddGlyphs(batch, layout, origin, place.transform, place.tint);
}

void TextPainter::AddGlyphs(TriangleBatch& batch, const TextLayout& layout, Vec2 origin, const Transform2D& transform,
                            Ink tint) {
    const bool upright = transform.IsTranslation();
    for (const PlacedGlyph& placed : layout.glyphs) {
        Transform2D toScreen{transform.xAxis, transform.yAxis, transform(origin + placed.pen)};
        int shift = 0;
        if (upright) {
            // On whole pixels a letter is sharp; the rest of its position is drawn into its picture.
            const Vec2 pen{std::floor(toScreen.origin.x), std::round(toScreen.origin.y)};
            shift = static_cast<int>((toScreen.origin.x - pen.x) * GlyphAtlas::Shifts);
            toScreen.origin = pen;
        }
        if (placed.size > LargestRaster) {
            // A letter of size 300 uses the picture for 200, magnified 1.5 times.
            toScreen.xAxis *= placed.size / LargestRaster;
            toScreen.yAxis *= placed.size / LargestRaster;
        }
        const GlyphAtlas::Entry& entry =
            atlas_.Find({placed.font, placed.glyph, std::min(placed.size, LargestRaster), layout.widthScale, shift});
        batch.AddQuad(toScreen, entry.quad, entry.uv, InkOf(placed.color) * tint);
    }
}

}  // namespace kestrune
