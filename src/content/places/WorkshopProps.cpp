/*
 * Models the workshop's furniture from boxes, slabs and turned outlines, with one function for
 * each piece. Pieces are measured from the floor at y = 0 and the wall at z = 0 and reach into the
 * room along -z, so a caller need only shift them along x. Parts are often built around the
 * origin, then repeated, mirrored or moved into place. Functions with random contents start their
 * own Dice with a fixed number, so repeated calls give the same piece.
 */
#include "content/places/WorkshopProps.h"

#include "content/places/Scenery.h"

namespace kestrune::WorkshopProps {
namespace {

using namespace Surfaces;

constexpr std::uint32_t TinColors[] = {0xA02010, 0x184080, 0xB08810, 0xC8C8C4, 0x20603C};

Surface Enamel(std::uint32_t color) { return {Linear(color), 0, 0.35f}; }

/// Tins and bottles along x, on a shelf that begins at `from`.
void AddTins(Sculpture& sculpture, Dice& dice, Vec3 from, float length) {
    // A step is at least 0.17 and a tin at most 0.16 across, so tins do not touch. The last may
    // reach 0.08 past `length`, so the shelf should be longer.
    for (float x = 0.1f; x < length; x += dice.Between(0.17f, 0.36f)) {
        const float radius = dice.Between(0.04f, 0.08f), height = dice.Between(0.14f, 0.28f);
        const Outline tin = {{radius, 0},
                             {radius, height},
                             {radius * 0.4f, height + 0.02f},
                             {radius * 0.4f, height + 0.05f},
                             {0, height + 0.05f}};
        sculpture.Add(Turned(tin, 8).Moved(from + Axis::Right * x), Gloss(dice.Pick(TinColors)));
    }
}

/// Four uprights at the corners of a unit that is `width` wide and `depth` deep.
Shape Uprights(float width, float height, float depth) {
    // One post, repeated into the room and then mirrored: 2.9 by 0.6 gives posts at x = -1.45 and
    // 1.45, z = -0.15 and -0.75.
    return Box({width / 2, height / 2, -0.15f}, {0.05f, height, 0.05f}).Repeated(2, {0, 0, -depth}).BothSides();
}

// The shoulder starts one radius below `height` and the neck adds 0.1 on top: radius 0.3 and
// height 1.2 narrow from 0.9 and end at 1.3. `height` must exceed `radius`.
Shape Bottle(float radius, float height) {
    return Turned({{radius, 0},
                   {radius, height - radius},
                   {radius * 0.7f, height - radius * 0.3f},
                   {0.03f, height},
                   {0.03f, height + 0.1f},
                   {0, height + 0.1f}},
                  12);
}

}  // namespace

Sculpture ToolChest(float width, float height, std::uint32_t color) {
    const float half = width / 2;
    Sculpture chest;
    chest.Add(Slab({-half, 0.1f, -0.75f}, {half, height, -0.15f}, 0.025f), Enamel(color));
    chest.Add(Slab({-half - 0.02f, height, -0.77f}, {half + 0.02f, height + 0.035f, -0.13f}), Steel);
    chest.Add(Box({half - 0.1f, 0.05f, -0.65f}, {0.05f, 0.1f, 0.1f}).BothSides(), Rubber);
    // The drawers follow the height: 0.95 gives five handles, from 0.25 to 0.87, and 0.88 gives
    // four, since the limit lies 5 cm below the top. The dark seams stand 4 mm proud of the front,
    // or it would cover them.
    for (float y = 0.25f; y < height - 0.05f; y += 0.155f) {
        chest.Add(Box({0, y, -0.76f}, {width - 0.14f, 0.02f, 0.03f}), Aluminum);
        chest.Add(Box({0, y + 0.035f, -0.75f}, {width - 0.06f, 0.012f, 0.008f}), Void);
    }
    return chest;
}

Sculpture Workbench() {
    Sculpture bench;
    for (const float x : {-0.75f, 0.75f})
        bench.Add(ToolChest(1.2f, 0.88f, 0x2A2E36).Each([x](const Shape& shape) { return shape.Moved({x, 0, 0}); }));
    bench.Add(Slab({-1.45f, 0.92f, -0.82f}, {1.45f, 0.98f, -0.05f}), Dull(0x8A6438));
    bench.Add(Slab({-1.2f, 1.34f, -0.08f}, {1.2f, 2.05f, -0.04f}), Lit(0x54442E, 0.7f));
    for (int i = 0; i < 16; ++i) {
        // Taking half the length off the centre makes the tools hang from one line at y = 1.93.
        // Lengths go from 0.2 to 0.48 and start again at the ninth tool.
        const float x = -1.05f + i * 0.14f, length = 0.2f + 0.04f * (i % 8);
        bench.Add(Box({x, 1.93f - length / 2, -0.1f}, {0.022f, length, 0.01f}) +
                      Box({x, 1.93f, -0.1f}, {0.055f, 0.05f, 0.012f}),
                  Lit(0xC0C4CC, 0.5f));
    }
    bench.Add(
        Box({1.15f, 1.05f, -0.7f}, {0.12f, 0.14f, 0.3f}, 0.02f) + Box({1.15f, 1.15f, -0.76f}, {0.2f, 0.07f, 0.12f}),
        Enamel(0x204880));
    Dice dice(4);
    // The tins end by x = 0.83, clear of the blue block that begins at 1.05.
    AddTins(bench, dice, {-1.35f, 0.98f, -0.35f}, 2.1f);
    return bench;
}

Sculpture TyreRack() {
    const Outline tread = {{0.2f, -0.13f}, {0.3f, -0.165f}, {0.365f, -0.14f}, {0.38f, -0.09f},
                           {0.38f, 0.09f}, {0.365f, 0.14f}, {0.3f, 0.165f},   {0.2f, 0.13f}};
    // The outline pairs a radius with a distance along the axle. The quarter turn lays the axle
    // along x.
    const Shape tyre = Lathe(tread, 20).TurnedY(90);
    const Shape rim =
        Lathe({{0, -0.05f}, {0.17f, -0.07f}, {0.21f, -0.14f}, {0.21f, 0.14f}, {0.17f, 0.07f}, {0, 0.05f}}, 14)
            .TurnedY(90);
    Sculpture rack;
    rack.Add(Uprights(2.9f, 2.1f, 0.6f), Satin);
    for (const float y : {0.12f, 1.12f}) {
        rack.Add(Box({0, y, -0.15f}, {2.9f, 0.06f, 0.05f}).Repeated(2, {0, 0, -0.6f}), Enamel(0xE06410));
        // The axle lies 0.3 m above the rails and midway between them. A rail's nearest edge is
        // about 0.385 from it and the tyre's radius is 0.38, so the tyres just rest there. Being
        // 0.33 wide, they stay apart at a step of 0.4.
        rack.Add(tyre.Moved({-1.2f, y + 0.3f, -0.45f}).Repeated(7, {0.4f, 0, 0}), {Vec3(0.035f), 0, 0.55f});
        rack.Add(rim.Moved({1.2f, y + 0.3f, -0.45f}).BothSides(), Aluminum);
    }
    return rack;
}

Sculpture Drum(std::uint32_t color) {
    const Outline side = {{0.29f, 0},     {0.29f, 0.28f}, {0.305f, 0.3f}, {0.29f, 0.32f}, {0.29f, 0.58f},
                          {0.305f, 0.6f}, {0.29f, 0.62f}, {0.29f, 0.88f}, {0.3f, 0.9f},   {0, 0.89f}};
    Sculpture drum;
    drum.Add(Turned(side, 18).Moved({0, 0, -0.5f}), Enamel(color));
    return drum;
}

Sculpture Shelves() {
    Dice dice(6);
    Sculpture unit;
    unit.Add(Uprights(2.2f, 2.05f, 0.45f), Enamel(0x204880));
    for (int shelf = 0; shelf < 4; ++shelf) {
        // `y` is the board's upper face. The next board leaves 0.48 of space, enough for boxes up
        // to 0.4 and tins up to 0.33.
        const float y = 0.15f + 0.52f * shelf;
        unit.Add(Box({0, y - 0.02f, -0.38f}, {2.2f, 0.04f, 0.5f}), Enamel(0x70747C));
        if (shelf % 2) {
            AddTins(unit, dice, {-1.05f, y, -0.45f}, 2);
            continue;
        }
        for (float x = -0.8f; x < 1; x += 0.53f) {
            // At most 0.48 wide on a step of 0.53, so the boxes stay apart.
            const Vec3 size{dice.Between(0.3f, 0.48f), dice.Between(0.2f, 0.4f), 0.38f};
            unit.Add(Box({x, y + size.y / 2, -0.38f}, size), Dull(dice.Chance(0.7f) ? 0x9A7448 : 0xA83018));
        }
    }
    return unit;
}

Sculpture Lockers() {
    Sculpture lockers;
    // Lets a part be placed once, on the leftmost locker.
    const auto four = [](const Shape& shape) { return shape.Repeated(4, {0.5f, 0, 0}); };
    lockers.Add(four(Box({-0.75f, 0.98f, -0.35f}, {0.48f, 1.9f, 0.5f}, 0.015f)), Enamel(0x8A2018));
    lockers.Add(four(Box({-0.75f, 1.55f, -0.6f}, {0.28f, 0.018f, 0.01f}).Repeated(4, {0, 0.06f, 0})), Void);
    lockers.Add(four(Box({-0.6f, 1, -0.61f}, {0.025f, 0.16f, 0.02f})), Aluminum);
    return lockers;
}

Sculpture Compressor() {
    Sculpture compressor;
    // The tank ends at 1.36, inside the box above, which hides its neck.
    compressor.Add(Bottle(0.3f, 1.2f).Moved({0, 0.06f, -0.5f}), Enamel(0xA82014));
    compressor.Add(Box({0, 1.38f, -0.5f}, {0.55f, 0.26f, 0.3f}, 0.04f), Satin);
    compressor.Add(Cylinder({0.1f, 1.4f, -0.65f}, {0.1f, 1.4f, -0.69f}, 0.15f, 14), Aluminum);
    compressor.Add(Torus(0.22f, 0.025f, 16).Moved({0.65f, 1.5f, -0.1f}).Repeated(3, {0.01f, -0.02f, -0.04f}),
                   Enamel(0xD0A010));
    return compressor;
}

Sculpture Welder() {
    Sculpture corner;
    corner.Add(Uprights(1.2f, 0.85f, 0.6f) + Box({0, 0.87f, -0.45f}, {1.35f, 0.04f, 0.75f}), Gunmetal);
    corner.Add(Tube({{-0.5f, 0.93f, -0.6f}, {-0.3f, 1.25f, -0.5f}, {0.3f, 1.25f, -0.5f}, {0.5f, 0.93f, -0.6f}}, 0.025f,
                    {.rounding = 2}),
               Aluminum);
    // From here on the parts stand to the right of the table. The piece reaches from x = -0.675 to
    // 1.87, so it needs more room on that side.
    corner.Add(Box({1.1f, 0.42f, -0.55f}, {0.45f, 0.62f, 0.6f}, 0.03f), Enamel(0x1858B0));
    corner.Add(Box({1.1f, 0.55f, -0.85f}, {0.35f, 0.22f, 0.02f}), Satin);
    corner.Add(Bottle(0.11f, 1.35f).Moved({1.5f, 0, -0.3f}), Enamel(0x28603C));
    corner.Add(Bottle(0.11f, 1.15f).Moved({1.76f, 0, -0.3f}), Enamel(0x9098A0));
    return corner;
}

Sculpture TrophyShelf() {
    const Shape cup =
        Turned({{0.05f, 0.08f}, {0.015f, 0.12f}, {0.015f, 0.2f}, {0.07f, 0.26f}, {0.09f, 0.4f}, {0, 0.36f}}, 10);
    Sculpture shelf;
    shelf.Add(Box({0, 1.42f, -0.18f}, {1.9f, 0.04f, 0.3f}), Dull(0x8A6438));
    for (int i = 0; i < 5; ++i) {
        const auto placed = [i](const Shape& shape) {
            // Scaling before moving makes a trophy grow from its base and keeps it on the shelf's
            // top at 1.44. The scale falls from 1.3 in the middle to 0.86 at the ends.
            return shape.Scaled(Vec3(1.3f - 0.22f * std::abs(i - 2))).Moved({(i - 2) * 0.36f, 1.44f, -0.18f});
        };
        shelf.Add(placed(cup), {Gold.color, 1, 0.25f, 0.3f});
        shelf.Add(placed(Box({0, 0.04f, 0}, {0.13f, 0.08f, 0.13f})), Satin);
    }
    return shelf;
}

Sculpture RollerDoor() {
    Sculpture door;
    // Slats of 0.26 on a step of 0.27 leave gaps through which the dark slab behind shows. They
    // end at 3.24, just under the housing.
    door.Add(Box({0, 0.14f, -0.3f}, {4.4f, 0.26f, 0.08f}, 0.028f).Repeated(12, {0, 0.27f, 0}), Enamel(0x666C76));
    door.Add(Slab({-2.5f, 3.25f, -0.6f}, {2.5f, 3.7f, 0}, 0.05f) + Slab({-2.3f, 0, -0.27f}, {2.3f, 3.3f, 0}), Satin);
    for (int band = 0; band < 13; ++band)
        door.Add(Box({2.32f, 0.125f + band * 0.25f, -0.22f}, {0.24f, 0.25f, 0.44f}).BothSides(),
                 band % 2 ? Satin : Enamel(0xD0A010));
    return door;
}

Sculpture EngineStand() {
    Sculpture stand;
    // Parts are modelled around z = 0, so that the two banks below can mirror each other by sign,
    // and are then moved clear of the wall.
    const auto placed = [](const Shape& shape) { return shape.Moved({0, 0, -0.8f}); };
    stand.Add(placed(Box({0, 0.06f, 0}, {1, 0.06f, 0.07f}) + Box({0.45f, 0.06f, 0}, {0.07f, 0.06f, 0.7f}).BothSides() +
                     Box({0.48f, 0.5f, 0}, {0.07f, 0.9f, 0.07f})),
              Enamel(0xE06410));
    stand.Add(placed(Box({0, 0.88f, 0}, {0.74f, 0.34f, 0.34f}, 0.03f)), RedAnodized);
    stand.Add(placed(Box({0.05f, 0.66f, 0}, {0.58f, 0.14f, 0.26f}, 0.04f)), Gold);
    stand.Add(placed(Box({0, 1.25f, 0}, {0.52f, 0.2f, 0.25f}, 0.07f) +
                     Box({-0.2f, 1.25f, 0}, {0.015f, 0.21f, 0.27f}).Repeated(6, {0.08f, 0, 0})),
              Aluminum);
    stand.Add(placed(Box({-0.03f, 1.44f, 0}, {0.46f, 0.13f, 0.32f}, 0.06f)), Chrome);
    stand.Add(
        placed(Cylinder({-0.25f, 1.44f, -0.095f}, {-0.27f, 1.44f, -0.095f}, 0.045f, 10).Repeated(3, {0, 0, 0.095f})),
        RedAnodized);
    stand.Add(placed(Box({-0.42f, 1.04f, 0}, {0.06f, 0.52f, 0.15f}, 0.029f)), Rubber);
    // A box is turned 45 degrees about its own centre and then moved outwards. The other order
    // would swing it round the origin to a different place.
    for (const float side : {-1.f, 1.f}) {
        stand.Add(placed(Box({}, {0.68f, 0.26f, 0.2f}, 0.03f).TurnedX(side * 45).Moved({0, 1.03f, side * 0.18f})),
                  RedAnodized);
        stand.Add(placed(Box({}, {0.64f, 0.09f, 0.17f}, 0.04f).TurnedX(side * 45).Moved({0, 1.15f, side * 0.3f})),
                  Chrome);
        const Path pipe = {{-0.25f, 1, side * 0.28f}, {-0.22f, 0.84f, side * 0.46f}, {-0.08f, 1.08f, side * 0.66f}};
        stand.Add(placed(Tube(pipe, 0.032f, {.rounding = 2}).Repeated(4, {0.15f, 0, 0})), Chrome);
    }
    return stand;
}

}  // namespace kestrune::WorkshopProps
