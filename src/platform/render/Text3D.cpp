/*
 * Turns a string into a textured quad that stands in the scene. The text is laid out and measured
 * in pixels, scaled to metres, and painted into a picture with a colour gradient and an optional
 * rim. The finished card is kept and remade only when the text or its lettering differs from what
 * the card was made of.
 */
#include "platform/render/Text3D.h"

#include "platform/render/DrawList.h"
#include "platform/text/TextLayout.h"

namespace kestrune {
namespace {

constexpr float PixelsPerEm = 56;
// It must be at least the widest `rimWidth` in `Finishes`, or the rim would be cut off.
constexpr int Border = 10;           // pixels around the letters, for outlines and glows
constexpr float LongestSide = 1000;  // pixels

struct Finish {
    Color top, bottom;  ///< multiply the letters, from the top of the text to its foot
    Color rim;
    int rimWidth;    ///< pixels
    float rimSolid;  ///< 1 is a soft glow; more hardens its edge
    float emission;
};

/// In the order of `TextLook`.
constexpr Finish Finishes[] = {
    {Colors::White, Colors::White, Colors::Clear, 0, 0, 0},
    {Colors::White, Colors::White, Colors::Black, 3, 8, 0},
    {Color::Hex(0xE4FFD0), Color::Hex(0x069A1C), Color::Hex(0x03200A), 2, 8, 0.3f},
    {Color::Hex(0xFFF4B0), Color::Hex(0xFF5A08), Color::Hex(0x1A0800), 4, 8, 0.3f},
    {Colors::White, Colors::White, Color::Hex(0x18A8FF), 8, 2.2f, 1.2f},
};

/// The mean alpha within `reach` pixels of each pixel.
std::vector<float> Spread(const Image& letters, int reach) {
    const int width = letters.Width(), count = width * letters.Height();
    std::vector<float> cover(count);
    for (int i = 0; i < count; ++i) cover[i] = letters.Pixels()[i].a / 255.f;
    // Averaging along rows and then along columns gives the mean of the whole square at less cost:
    // a reach of 3 reads 14 values a pixel, not 49. Steps past a row's end land in the
    // neighbouring row, where the clear border adds nothing.
    for (const int stride : {1, width}) {
        const std::vector<float> source = cover;
        for (int i = 0; i < count; ++i) {
            float sum = 0;
            for (int j = i - reach * stride; j <= i + reach * stride; j += stride)
                sum += j >= 0 && j < count ? source[j] : 0;
            cover[i] = sum / (2 * reach + 1);
        }
    }
    return cover;
}

Image Paint(const TextLayout& layout, const Finish& finish) {
    const glm::ivec2 size = glm::ivec2(glm::min(layout.size, LongestSide)) + 2 * Border;
    Image letters(size.x, size.y);
    RasterizeText(layout, Vec2(Border), [&](int x, int y, Color color) {
        const float down = (y - Border) / layout.size.y;
        // Rows are counted down from the top in the layout but up from the bottom in the image.
        // The gradient is squeezed into the middle half of the text: a `down` of 0.25 gives the
        // top colour and 0.75 the bottom one.
        letters.Blend(x, size.y - 1 - y, color * Lerp(finish.top, finish.bottom, down * 2 - 0.5f));
    });
    if (finish.rimWidth == 0) return letters;
    Image rimmed(size.x, size.y);
    // With a `rimSolid` of 8, a mean cover of 0.125 already makes the rim opaque; with 2.2 it
    // takes about 0.45, so the edge fades softly.
    const std::vector<float> cover = Spread(letters, finish.rimWidth);
    for (int i = 0; i < size.x * size.y; ++i)
        rimmed.Set(i % size.x, i / size.x, finish.rim.WithAlpha(cover[i] * finish.rimSolid));
    rimmed.Draw(letters, 0, 0);
    return rimmed;
}

}  // namespace

Text3D::Card Text3D::MakeCard(const std::string& text, const Lettering& lettering) {
    const TextFormat format{.face = lettering.face,
                            .size = PixelsPerEm,
                            .color = lettering.color,
                            .bold = lettering.bold,
                            .anchor = lettering.anchor,
                            .markup = Markup::Sticker};
    // A long text is painted with smaller letters, and its card is stretched back to the true size.
    Vec2 size = LayOutText(text, format).size * (lettering.height / PixelsPerEm);
    const TextLayout layout = LayOutTextToFit(text, format, Vec2(LongestSide));
    // Even a card with no mesh records its text and lettering, so that blank text is not laid out
    // again every frame.
    if (layout.glyphs.empty() || std::min(layout.size.x, layout.size.y) < 1) return {text, lettering};
    // Both sides shrink together, which keeps the letters' proportions. A card of 4 by 1 in a room
    // of 2 by 0.4 becomes 2 by 0.5, then 1.6 by 0.4. A room of zero sets no limit.
    for (int axis = 0; axis < 2; ++axis)
        if (lettering.room[axis] > 0) size *= std::min(1.f, lettering.room[axis] / size[axis]);

    const Finish& finish = Finishes[static_cast<int>(lettering.look)];
    // This is the painted border in metres, so it has to follow the fitting above.
    const Vec2 border = size / layout.size * static_cast<float>(Border), shares = SharesOf(lettering.anchor);
    const Vec2 bottomLeft = -Vec2(shares.x, 1 - shares.y) * size - border;
    const auto corner = [&](float u, float v) {
        const Surface surface{.emission = lettering.emission + finish.emission};
        return Vertex{Vec3(bottomLeft + Vec2(u, v) * (size + 2.f * border), 0), -Axis::Forward, {u, v}, surface};
    };
    MeshData quad;
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    // The maker may run after this function has returned, so it holds a copy of the layout. The
    // finish can be a reference because the table is static.
    const TextureRef picture = std::make_shared<Texture>([layout, &finish] { return Paint(layout, finish); });
    return {text,
            lettering,
            std::make_shared<Mesh>("Text", std::move(quad)),
            {.shading = Shading::Decal, .texture = picture}};
}

void Text3D::Submit(DrawList& list) const {
    if (text != card_.text || lettering != card_.lettering) card_ = MakeCard(text, lettering);
    if (card_.mesh) list.Add(*card_.mesh, card_.material, Owner().Matrix());
}

}  // namespace kestrune
