/*
 * Paints the scenery's pictures in code: banners, spectators, plants, shop fronts, a building's
 * facade and the workshop's walls. Painters draw through a Brush or set pixels directly, and their
 * random choices come from fixed seeds or the cell's index. MakeSheet lays numbered cells out in a
 * grid, and Sheet::Cell finds them again, so both must count rows alike. Tiled wraps a single
 * picture as a material. The public getters at the end each keep one static sheet or material,
 * made on the first call, and the wording and colours of signs come from SignSheet through SignIn.
 */
#include "content/places/Artwork.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "content/places/Scenery.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace kestrune::Artwork {
namespace {

/// Paints on a part of an image, in pixels from that part's bottom left.
struct Brush {
    // Held by reference, so a brush must not outlive its image. Nothing clips to the cell: a
    // painter that strays over its edge marks the neighbour.
    Image& image;
    glm::ivec2 origin{0};

    void Fill(Rect area, Color bottom, Color top) const {
        // The blend runs from the bottom row up and stops one step short of top: in a fill 64 high
        // the last row is at 63/64. A fractional height covers the row it begins.
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                Plot(glm::ivec2(area.x + x, area.y + y), Lerp(bottom, top, y / area.height));
    }
    void Fill(Rect area, Color color) const { Fill(area, color, color); }

    /// A line with round ends.
    void Stroke(Vec2 from, Vec2 to, float radius, Color color) const {
        // The margin beyond the radius leaves room for the soft edge.
        const glm::ivec2 low = glm::min(from, to) - radius - 1.f, high = glm::max(from, to) + radius + 1.f;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from, along = to - from;
                // The vector from the nearest point of the line, with the clamp making the round
                // ends. The tiny addend avoids dividing by zero when both ends coincide, as they
                // do in Dot.
                const Vec2 away = offset - along * Clamp01(glm::dot(offset, along) / (glm::dot(along, along) + 1e-6f));
                // Coverage falls from 1 to 0 over one pixel centred on the radius: with radius 6,
                // a pixel 6.2 away gets 0.3 of the colour's alpha.
                Plot({x, y}, color.WithAlpha(color.a * Clamp01(radius + 0.5f - glm::length(away))));
            }
        }
    }
    void Dot(Vec2 at, float radius, Color color) const { Stroke(at, at, radius, color); }

    void Write(std::string_view text, Rect area, Color color) const {
        const TextFormat format{.face = Typeface::Display, .size = area.height, .color = color, .tracking = 0.04f};
        const TextLayout layout = LayOutTextToFit(text, format, {area.width, area.height * 1.3f});
        // Text is rasterized downwards from its top left while the image counts upwards, hence the
        // half height added here and the minus on y below.
        const glm::ivec2 topLeft = area.Center() + layout.size * Vec2(-0.5f, 0.5f);
        RasterizeText(layout, {}, [&](int x, int y, Color ink) { Plot(topLeft + glm::ivec2(x, -y), ink); });
    }

    void Plot(glm::ivec2 at, Color color) const { image.Blend(origin.x + at.x, origin.y + at.y, color); }
};

Color Shaded(Color color, float light) { return color * Color::Grey(light); }

Sheet MakeSheet(Shading shading, int columns, int rows, glm::ivec2 cell,
                std::function<void(const Brush&, int index)> paint) {
    // Captures by value, because the texture holds on to this function after MakeSheet has
    // returned.
    const auto paintAll = [=] {
        Image image(columns * cell.x, rows * cell.y);
        // Index 0 is the top left cell, though y counts from the bottom. In a grid of 2 by 8 with
        // cells of 512 by 64, index 3 starts at (512, 384).
        for (int i = 0; i < columns * rows; ++i)
            paint({image, cell * glm::ivec2(i % columns, rows - 1 - i / columns)}, i);
        return image;
    };
    return {{.shading = shading, .texture = std::make_shared<Texture>(paintAll)}, columns, rows};
}

Material Tiled(Texture::Maker paint, Sampling sampling = {.repeatU = true, .repeatV = true}) {
    return {.shading = Shading::Sign, .texture = std::make_shared<Texture>(std::move(paint), sampling)};
}

Sign ReadSign(const char* list, int index) {
    // The file is read once, but SignIn parses the text anew for each sign.
    static const std::string sheet = ReadAsset(SignSheet);
    return SignIn(sheet, list, index);
}

void PaintBanner(const Brush& brush, int index) {
    const Sign sign = ReadSign("banners", index);
    brush.Fill({0, 0, 512, 64}, Shaded(sign.ground, 0.85f), sign.ground);
    // The integer division shifts the stripes a pixel every 4 rows, which makes them lean by 15.
    // The left pair ends by x = 46 and the right starts at 464, clear of the text between 56 and
    // 456.
    for (int y = 0; y < 64; ++y)
        for (const float x : {6.f, 22.f, 464.f, 480.f}) brush.Fill({x + y / 4, static_cast<float>(y), 9, 1}, sign.ink);
    brush.Write(sign.text, {56, 5, 400, 54}, sign.ink);
}

// PaintPerson indexes this modulo 16, so the count there must follow any change of length.
constexpr std::uint32_t Shirts[] = {0xB83028, 0xE4E4E0, 0x2C58A0, 0x26262C, 0xD8A030, 0x3C4450, 0x7C8694, 0xD06420,
                                    0xDCDCD8, 0x347050, 0x1C1C22, 0x5A88B8, 0x802830, 0x303A58, 0xC8C4B8, 0x2A2A30};
constexpr std::uint32_t Skins[] = {0xD8A080, 0xB07850, 0x7A5034, 0xE8B898};

void PaintPerson(const Brush& brush, int index) {
    constexpr std::uint32_t Hairs[] = {0x2C2018, 0x18120E, 0x6A4820, 0xB08848, 0xB82020, 0xE8E8E8, 0x20202A};
    // Skin, trousers and hair are drawn from the dice in that order, so an extra draw in between
    // changes the later choices.
    Dice dice(index + 1);
    // 7 and 16 share no factor, so 16 people in a row wear 16 different shirts and neighbours
    // differ: 0, 7, 14, 5 and so on.
    const Color shirt = Color::Hex(Shirts[index * 7 % 16]), skin = Color::Hex(dice.Pick(Skins));
    const Color trousers = Color::Hex(dice.Chance(0.6f) ? 0x2A3A58 : 0x34302C);
    for (const float side : {-1.f, 1.f}) {
        // The first 16 cheer, with one arm if even and both if odd. The rest keep their arms down.
        const bool raised = index < 16 && (side > 0 || index % 2);
        const Vec2 shoulder(32 + side * 12, 80), elbow(32 + side * 19, raised ? 94 : 64);
        brush.Stroke({32 + side * 6, 8}, {32 + side * 5, 50}, 6, trousers);
        brush.Stroke(elbow, {32 + side * (raised ? 20 : 14), raised ? 116 : 49}, 3.4f, skin);
        brush.Stroke(shoulder, elbow, 4.4f, Shaded(shirt, 0.85f));
    }
    for (const float x : {-5.f, 5.f})
        brush.Stroke({32 + x * 0.8f, 54}, {32 + x, 78}, 8, Shaded(shirt, x < 0 ? 0.88f : 1));
    // The face goes over the hair, lower and smaller, and leaves a cap of hair 6 pixels high.
    brush.Dot({32, 99}, 8.4f, Color::Hex(dice.Pick(Hairs)));
    brush.Stroke({32, 92}, {32, 95}, 6.4f, skin);
}

// Each pixel stands for a spot of skin or clothing, a quarter of them skin.
Image PaintFarCrowd() {
    Image image(32, 32);
    Dice dice(8);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.Set(
                x, y,
                Shaded(Color::Hex(dice.Chance(0.25f) ? dice.Pick(Skins) : dice.Pick(Shirts)), dice.Between(0.5f, 1)));
    return image;
}

/// Dabs of leaves that fill an ellipse, lighter towards its top.
void PaintFoliage(const Brush& brush, Dice& dice, Vec2 center, Vec2 radii, Color color) {
    for (int clump = 0; clump < 46; ++clump) {
        // The clumps start at the rim and work inwards, so the inner ones overlap the outer. The
        // square root spreads them evenly over the area instead of crowding the middle.
        const float angle = dice.Between(0, 6.283f), reach = std::sqrt(1 - clump / 46.f) * 0.78f;
        const Vec2 spot = Vec2(std::cos(angle), std::sin(angle)) * reach;
        for (int leaf = 0; leaf < 26; ++leaf) {
            // A leaf strays at most 0.17 from its clump, so with 0.78 of reach the foliage stays
            // about within the given radii, which the callers fit to the cell.
            const Vec2 offset(dice.Between(-1, 1), dice.Between(-1, 1));
            const float light = 0.72f + spot.y * 0.3f + offset.y * 0.2f + dice.Between(-0.07f, 0.07f);
            brush.Dot(center + (spot + offset * 0.17f) * radii, radii.x * dice.Between(0.03f, 0.06f),
                      Shaded(color, light));
        }
    }
}

void PaintPlant(const Brush& brush, int index) {
    constexpr Color Bark = Color::Hex(0x4A3828);
    Dice dice(index + 3);
    switch (index) {
        case Oak:
        case Maple:
            brush.Stroke({128, 8}, {126, 120}, 6, Bark);
            return PaintFoliage(brush, dice, {128, 144}, {index == Oak ? 116 : 88, 104},
                                Color::Hex(index == Oak ? 0x587C38 : 0x74883A));
        case Pine:
            brush.Stroke({128, 6}, {128, 200}, 4, Bark);
            for (int i = 0; i < 420; ++i) {
                // The half width shrinks with height, from about 60 pixels at y = 48 to 2 at the
                // top. The random factor picks both side and length, and needles droop by 0.35 of
                // their reach.
                const float y = 48 + i * 0.47f, out = (250 - y) * 0.3f * dice.Between(-1, 1);
                brush.Stroke({128, y}, {128 + out, y - std::abs(out) * 0.35f}, 2.2f,
                             Shaded(Color::Hex(0x3E6840), dice.Between(0.5f, 1)));
            }
            return;
        case Palm:
            // The trunk bends with the square of the height and reaches x = 129 at the top, where
            // the fronds start. Steps of 3 alternate odd and even, which gives the light and dark
            // rings.
            for (int y = 6; y < 190; y += 3)
                brush.Dot({122 + y * y / 5000.f, y}, 4.5f - y / 120.f, Shaded(Color::Hex(0x94785A), y % 2 ? 1 : 0.75f));
            for (int frond = 0; frond < 17; ++frond) {
                // 17 headings fan from 0.35 radians below the right horizon, over the top, to
                // about as far below the left.
                const Vec2 heading(std::cos(frond * 0.24f - 0.35f), std::sin(frond * 0.24f - 0.35f));
                const Color green = Shaded(Color::Hex(0x5C8C38), dice.Between(0.55f, 1));
                for (float t = 0; t < 1; t += 0.035f) {
                    const Vec2 at = Vec2(129, 190) + heading * (72 * t) - Vec2(0, 34 * t * t);
                    // Leaflets hang longest near the middle of the frond, where the sine peaks,
                    // and almost vanish at both ends.
                    brush.Stroke(at, at + Vec2(heading.x * 4, -11 * std::sin(t * 3)), 1.3f, green);
                }
            }
            return;
        case Cactus:
            // Draws the whole cactus three times, narrower and lighter each time. Finishing each
            // layer before the next keeps an arm's dark edge from cutting across the trunk's
            // highlight.
            for (const auto& [radius, light] : {std::pair(13.f, 0.65f), std::pair(8.f, 0.85f), std::pair(3.f, 1.f)}) {
                const Color green = Shaded(Color::Hex(0x6C9458), light);
                brush.Stroke({128, 16}, {128, 232}, radius, green);
                // An arm is its x, the height of its elbow and the height of its tip.
                for (const Vec3& arm : {Vec3(88, 104, 176), Vec3(166, 132, 198)}) {
                    brush.Stroke({128, arm.y - 8}, {arm.x, arm.y}, radius * 0.75f, green);
                    brush.Stroke({arm.x, arm.y}, {arm.x, arm.z}, radius * 0.75f, green);
                }
            }
            return;
        default: return PaintFoliage(brush, dice, {128, 66}, {112, 62}, Color::Hex(0x949660));
    }
}

void PaintShop(const Brush& brush, int index) {
    const Sign sign = ReadSign("shops", index);
    Dice dice(index + 11);
    brush.Fill({0, 0, 512, 128}, Color::Hex(0x34302E), Color::Hex(0x24232A));
    brush.Fill({14, 86, 484, 36}, sign.ground);
    brush.Write(sign.text, {30, 89, 452, 31}, sign.ink);
    brush.Fill({14, 82, 484, 2}, sign.ink);
    const Color inside = Lerp(Color::Hex(0xFFD8A0), sign.ink, 0.3f);
    // The door's place is drawn once, before the panes. Six panes at a pitch of 80, each 75 wide,
    // leave posts of 5 pixels and end at x = 493.
    for (int pane = 0, door = dice.Below(6); pane < 6; ++pane) {
        // The door reaches almost to the ground. Subtracting the sill from the height below keeps
        // all tops level at 76.
        const float x = 18 + pane * 80.f, sill = pane == door ? 2 : 16;
        brush.Fill({x, sill, 75, 76 - sill}, Shaded(inside, 0.3f), Shaded(inside, dice.Between(0.55f, 0.85f)));
        if (pane == door) brush.Fill({x + 36, sill, 3, 74}, Color::Grey(0.08f));
        // Dark shapes of goods, skipped behind the door. The furthest start, 60, plus the greatest
        // width, 14, still fits in the 75 of a pane.
        for (int item = 0; item < 5 && pane != door; ++item)
            brush.Fill({x + dice.Between(2, 60), sill, dice.Between(6, 14), dice.Between(8, 34)},
                       Color::Hex(0x140E10, 0.65f));
    }
}

Image PaintFacade() {
    constexpr std::uint32_t Lights[] = {0xFFD890, 0xFFC870, 0xFFE8C0, 0xC8E4FF};
    constexpr float Cell = 32;
    Image image(FacadeCells * Cell, FacadeCells * Cell, Color::Hex(0x2E2D34));
    const Brush brush{image};
    Dice dice(5);
    for (int row = 0; row < FacadeCells; ++row) {
        // Drawn once per floor, so that some floors are nearly dark and others over half lit.
        const float busy = dice.Between(0.08f, 0.6f);
        brush.Fill({0, row * Cell, FacadeCells * Cell, 2}, Color::Hex(0x3E3C44));
        for (int column = 0; column < FacadeCells; ++column) {
            const Color glass =
                dice.Chance(busy) ? Shaded(Color::Hex(dice.Pick(Lights)), dice.Between(0.5f, 1)) : Color::Hex(0x141A28);
            // Windows keep clear of their cell's edges, so none is cut where the picture repeats.
            brush.Fill({column * Cell + 6, row * Cell + 9, 20, 17}, Shaded(glass, 0.75f), glass);
            brush.Fill({column * Cell + 15, row * Cell + 9, 2, 17}, Color::Hex(0x1C1C22));
        }
    }
    return image;
}

/// The wall's paint at a spot, in metres from the foot of the bay's middle.
Vec3 WallPaint(Vec2 at) {
    constexpr float RibPitch = 0.2833f;
    if (at.y < 1.1f) return Linear(0x30343C);
    if (at.y < 1.24f) return Linear(0xE06410) * 1.4f;
    // Is 0.5 at multiples of the pitch and 0 midway, so the dark grooves between ribs fall on the
    // multiples, where paint drops to 0.12 of its light.
    const float across = std::abs(glm::fract(at.x / RibPitch) - 0.5f);
    return Linear(0x565C68) * Lerp(1, 0.12f, glm::smoothstep(0.36f, 0.45f, across));
}

Image PaintWorkshopWall() {
    Image image(384, 512);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Samples the middle of each pixel, with x measured from the middle of the bay and y
            // from the floor.
            const Vec2 at = Vec2((x + 0.5f) / image.Width() - 0.5f, (y + 0.5f) / image.Height()) * WorkshopBay;
            const float below = std::max(WorkshopLampHeight - at.y, 0.f),
                        above = std::max(at.y - WorkshopLampHeight, 0.f);
            // The lamp's light is part of the picture: its pool widens and weakens downwards and
            // is cut off sharply above. One metre below, the half width is 1.55 and the strength
            // 0.59; half a metre above, the strength is 1/16.
            const float pool = (1 - glm::smoothstep(0.f, 1 + below * 0.55f, std::abs(at.x))) /
                               (1 + below * below * 0.7f) / (1 + above * above * 60);
            const float ambient = 0.3f * Lerp(0.35f, 1, at.y / 0.9f) / (1 + above * above * 0.12f);
            // Paint and light are multiplied in linear values, and the square root then stands in
            // for the display's gamma.
            const Vec3 seen = glm::sqrt(WallPaint(at) * (ambient + pool * Vec3(2.2f, 1.9f, 1.6f)));
            image.Set(x, y, {seen.r, seen.g, seen.b});
        }
    }
    return image;
}

Image PaintBlueprint() {
    Image image(128, 128, Color::Hex(0x1C2634));
    // The line at 0 is lighter than the other three, so the repeated tile shows a stronger line
    // every fourth one.
    for (float at = 0; at < 128; at += 32) {
        const Color line = Color::Hex(at == 0 ? 0x34465E : 0x243244);
        Brush{image}.Fill({at, 0, 1, 128}, line);
        Brush{image}.Fill({0, at, 128, 1}, line);
    }
    return image;
}

}  // namespace

// The handler covers the whole body, so a parse error, a missing key or a bad colour all leave as
// a runtime_error that names the list and index.
Sign SignIn(std::string_view sheet, std::string_view list, int index) try {
    const Json signs = Json::parse(sheet);
    const Json& entries = signs.at(list);
    // The index wraps, so a short list still fills a sheet: with 5 entries, index 7 takes entry 2.
    // The 1 avoids a modulo by zero on an empty list, and the lookup itself then reports it. The
    // index must not be negative.
    const Json& entry = entries.at(index % std::max<size_t>(entries.size(), 1));
    const auto color = [&](const char* key) {
        const std::string text = entry.at(key).get<std::string>();
        if (const std::optional<Color> color = TryParseColor(text)) return *color;
        throw std::runtime_error(fmt::format("\"{}\" is no colour", text));
    };
    return {entry.at("text").get<std::string>(), color("ground"), color("ink")};
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}, {}[{}]: {}", SignSheet, list, index, error.what()));
}

Rect Sheet::Cell(int index) const {
    constexpr float Inset = 0.02f;  // of a cell's height, against bleeding from its neighbours
    // Wraps like the signs do, so callers may count on past the last cell.
    index %= Count();
    // In shares of the texture, with rows counted as in MakeSheet. In a grid of 2 by 8, cell 0 has
    // its corner at (0.0025, 0.8775) and measures 0.495 by 0.12.
    return {(index % columns + Inset / 4) / columns, (rows - 1 - index / columns + Inset) / rows,
            (1 - Inset / 2) / columns, (1 - 2 * Inset) / rows};
}

const Sheet& Banners() {
    static const Sheet sheet = MakeSheet(Shading::Sign, 2, 8, {512, 64}, PaintBanner);
    return sheet;
}

const Sheet& People() {
    // With 16 columns, the cheering people fill the top row and the others the bottom one.
    static const Sheet sheet = MakeSheet(Shading::Billboard, 16, 2, {64, 128}, PaintPerson);
    return sheet;
}

const Material& FarCrowd() {
    // Mipmaps would average the single-pixel specks into a flat tone in the distance.
    static const Material material = Tiled(PaintFarCrowd, {.repeatU = true, .repeatV = true, .mipmaps = false});
    return material;
}

const Sheet& Plants() {
    static const Sheet sheet = MakeSheet(Shading::Billboard, 3, 2, {256, 256}, PaintPlant);
    return sheet;
}

const Sheet& Shops() {
    static const Sheet sheet = MakeSheet(Shading::Sign, 2, 4, {512, 128}, PaintShop);
    return sheet;
}

const Material& Facade() {
    static const Material material = Tiled(PaintFacade);
    return material;
}

const Material& WorkshopWall() {
    // Replaces the default sampling and asks for repeats sideways alone, as the picture runs from
    // floor to top and its light depends on the height.
    static const Material material = Tiled(PaintWorkshopWall, {.repeatU = true});
    return material;
}

const Material& Blueprint() {
    static const Material material = Tiled(PaintBlueprint);
    return material;
}

}  // namespace kestrune::Artwork
