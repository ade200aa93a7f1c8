/*
 * Makes the coloured layers that lie on a car's bodywork: stripes, door skins, a vinyl roof and
 * fender decals. Each is a piece traced from the car's own mesh and pushed out by a few
 * millimetres, so it follows the curves beneath it. The regions are functions that are negative
 * inside the wanted area, and taking the largest of several keeps just the part where they
 * overlap. Work is done on one half of the car and then mirrored. ListLiveryPanels offers the
 * doors and flank stripes to a single body.
 */
#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "content/mesh/Cut.h"

namespace kestrune::Cars {
namespace {

constexpr float Film = 0.0025f;  ///< m that a decal lies above the paint

using Bands = std::vector<std::uint32_t>;

/// Bands of colour along the flanks, which kick up over the rear wheel.
Assembly FlankStripes(const Coachwork& car, const Bands& colors) {
    constexpr float Width = 0.05f;
    const BodySpec& body = car.body;
    Assembly assembly;
    float drop = 0.14f;
    for (const std::uint32_t color : colors) {
        // Height above the band's centre line. With a drop of 0.14 that line runs 0.30 m under the
        // belt up to 1.1 m ahead of the rear axle, then climbs to 0.14 m under it by 0.3 m ahead.
        const auto above = [&](Vec3 p) {
            return p.y - body.belt(p.z) + drop + 0.16f * Ease(body.rear.z - 0.3f, body.rear.z - 1.1f, p.z);
        };
        Shape shell = car.shell;
        // Puts mesh points along the centre line first. Without them a coarse triangle could span
        // the 5 cm band with no corner inside it, and the cut would miss it there.
        Score(shell, above);
        const Cut band = CutOut(shell, [&](Vec3 p) {
            return std::max(
                {std::abs(above(p)) - Width / 2, body.front.z + 0.4f - p.z, p.z - body.length + 0.2f, 0.5f - p.x});
        });
        assembly.Add(band.piece.Inflated(Film * 2), Surfaces::Gloss(color));
        drop += Width + 0.008f;
    }
    return assembly.Mirror();
}

Recipe Doors(Coat coat) {
    return MeshRecipe(Forward, {coat.finish}, [coat](const Coachwork& car) {
        Assembly assembly;
        assembly.Add(DoorSkin(car).Inflated(Film).BothSides(), coat);
        return assembly;
    });
}

}  // namespace

Shape RacingStripes(const BodySpec& body, const Shape& half) {
    // Covers x from 0.05 to 0.27 m, so the mirrored pair leaves a 10 cm gap, and stops 6 cm below
    // the belt.
    const auto stripe = [&](Vec3 p) { return std::max(std::abs(p.x - 0.16f) - 0.11f, body.belt(p.z) - 0.06f - p.y); };
    return Trace(half, stripe).piece.Inflated(Film).BothSides();
}

Shape VinylRoof(const Coachwork& car) {
    const BodySpec& body = car.body;
    const auto cloth = [&](Vec3 p) { return ShoulderHeight(body, p.z) + 0.035f - p.y; };
    return Trace(car.roof, cloth).piece.Inflated(Film * 2).BothSides();
}

Shape DoorSkin(const Coachwork& car) {
    const Vec2 door = DoorSpan(car.body);
    const float bottom = car.body.sill(door.x) + 0.1f;
    // The rectangle is 2 m tall to reach far above the door, so its rounding shows at the lower
    // corners. It leaves 1 cm free at either end of the span.
    return Trace(car.shell,
                 [&](Vec3 p) {
                     return RoundedRectangle({p.z, p.y}, {(door.x + door.y) / 2, bottom + 1},
                                             {door.y - door.x - 0.02f, 2}, 0.1f);
                 })
        .piece;
}

Assembly FenderDecals(const Coachwork& car, Finish finish) {
    constexpr std::array<std::uint32_t, 5> Colors = {0xffc400, 0xd81818, 0x1060e0, 0x18a048, 0xff7a1a};
    const BodySpec& body = car.body;
    const float z = body.front.z + FrontTyre + 0.19f;
    Shape fender = Trace(car.shell, [&](Vec3 p) { return std::max(std::abs(p.z - z) - 0.2f, 0.5f - p.x); }).piece;
    Assembly assembly;
    float y = body.belt(z) - 0.17f;
    for (const std::uint32_t color : Colors) {
        // Gives the fender mesh points at this row's height, so that even the 22 mm strip has
        // corners inside it to be cut from.
        Score(fender, [&](Vec3 p) { return p.y - y; });
        const auto patch = [&](Vec2 size, float slide, float lift, std::uint32_t ink) {
            const Cut cut = Trace(fender, [&](Vec3 p) {
                // The slant moves the outline forward as it rises, by 3 mm for each centimetre.
                return RoundedRectangle({p.z + (p.y - y) * 0.3f, p.y}, {z + slide, y}, size, 0.012f);
            });
            assembly.Add(cut.piece.Inflated(lift), {finish, Surfaces::Gloss(ink)});
        };
        patch({0.17f, 0.06f}, 0, Film, color);
        // The ink lies a second film higher than its ground. Yellow and orange, the colours above
        // 0xf00000, take dark ink and the rest light.
        patch({0.1f, 0.022f}, color % 3 * 0.015f - 0.015f, Film * 2, color > 0xf00000 ? 0x101010 : 0xf4f4f4);
        y -= 0.075f;
    }
    return assembly.Mirror();
}

void ListLiveryPanels(const BodySpec& body, Recipes& recipes) {
    if (body.id != Special::Patchwork) return;
    recipes["Doors_OG"] = Doors(Surfaces::Gloss(0xd8d4c4));
    recipes["Doors_Primer"] = Doors(Surfaces::Dull(0x6a6c72));
    recipes["Doors_Standard"] = Doors(Finish::Paint);
    const std::map<std::string, Bands> stripes = {
        {"Mixed", {0xd81818, 0xff8a00, 0xffd400, 0x1060e0}}, {"BlackWhite", {0x0c0c0c, 0xf4f4f4, 0x0c0c0c}},
        {"PinkOrangeBlue", {0xff4fa0, 0xff8a00, 0x1060e0}},  {"RedBlackYellow", {0xd81818, 0x0c0c0c, 0xffd400}},
        {"RedBlueYellow", {0xd81818, 0x1060e0, 0xffd400}},   {"WhiteYellowGreen", {0xf4f4f4, 0xffd400, 0x18a048}}};
    for (const auto& [name, colors] : stripes) {
        // The colours are copied into the lambda because the `stripes` map is gone once this
        // function returns.
        recipes["Stripes" + name] = MeshRecipe(
            Forward, {Finish::Solid}, [bands = colors](const Coachwork& car) { return FlankStripes(car, bands); });
    }
}

}  // namespace kestrune::Cars
