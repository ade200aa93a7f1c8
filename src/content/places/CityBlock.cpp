/*
 * Builds one block of the city as a tile that reaches to the middle of the streets around it, so
 * that tiles set Pitch apart join into whole streets. AddCityBlock picks a variant from the grid
 * position and places the props for ground, markings, furniture, towers and shops, then adds
 * lights and collision. ForEachLamp and ForEachLot decide where things stand, so the lamp posts
 * agree with their lights and the towers with the shops below them. A plaza leaves out the column
 * of buildings on its +x side and has trees there instead.
 */
#include "content/places/CityBlock.h"

#include <fmt/core.h>

#include "content/places/Trackside.h"

namespace kestrune {
namespace {

using namespace CityGrid;

// All in metres from the middle of the block.
constexpr float Edge = Pitch / 2;
// Distance from the middle of the block to its kerb; from there to Edge is this tile's half of the
// street.
constexpr float Kerb = Edge - HalfStreet;
constexpr float Frontage = Edge - 11.5f;
constexpr float KerbHeight = 0.1f, ShopHeight = 4.6f;
constexpr int Lots = 4;  // buildings along a side
constexpr float LotWidth = 2 * Frontage / Lots;
constexpr int Variants = 5;

constexpr Color LampColor = Color::Hex(0xFFD098);
// At PoolRadius from the point below a lamp, its light is down to a quarter: `spread` is 2 there,
// and 2.6 / 4 gives 0.65.
constexpr float LampHeight = 8.8f, LampReach = 3.6f, PoolRadius = 7;

Rect Square(float half) { return {-half, -half, 2 * half, 2 * half}; }

/// The heads of the lamps on the block's +x side. Those on the other sides are these, turned.
constexpr std::array<float, 3> LampZs = {-Pitch / 3, 0, Pitch / 3};
Vec3 LampHead(float z) { return {Edge - 8.8f + LampReach, LampHeight, z}; }

/// The lamplight on the ground, from this block's lamps and those across the street.
float LamplightAt(Vec2 spot) {
    // The block looks the same from all four sides, so any spot can be folded onto the +x side,
    // where the lamps are listed: (-10, 30) becomes (10, 30) and then (30, 10).
    spot = glm::abs(spot);
    if (spot.y > spot.x) std::swap(spot.x, spot.y);
    float sum = 0;
    for (const float z : LampZs) {
        // The second x is the lamp mirrored in the middle of the street. Two neighbouring tiles
        // therefore work out the same light along their shared edge, and no seam shows.
        for (const float x : {LampHead(z).x, Pitch - LampHead(z).x}) {
            const float spread = 1 + glm::dot(spot - Vec2(x, z), spot - Vec2(x, z)) / (PoolRadius * PoolRadius);
            sum += 2.6f / (spread * spread);
        }
    }
    return sum;
}

/// Stops from -outer to outer that include ±inner.
std::vector<float> RingStops(float inner, float outer) {
    // With inner 30 and outer 40 this gives -40, -35, then -30 to 30, then 35 and 40. A stop at
    // the kerb lets the hole in the street end exactly there.
    std::vector<float> stops = Stops(-inner, inner, 4);
    stops.insert(stops.begin(), {-outer, -(outer + inner) / 2});
    stops.insert(stops.end(), {(outer + inner) / 2, outer});
    return stops;
}

MeshData Streets() {
    const auto street = [](Vec2 spot) {
        // Only x counts, so these lane values suit the streets along z. The last value runs from
        // -1 to 1 between 0.105 and 0.215 m from the centre line, and the neighbouring tile
        // mirrors it.
        const float fromCenter = Edge - std::abs(spot.x);
        return Paving{Vec3(0.06f, 0.06f, 0.066f),   0.4f, 0.25f, LamplightAt(spot), fromCenter - LaneCenter,
                      (fromCenter - 0.16f) / 0.055f};
    };
    const auto pavement = [](Vec2 spot) {
        return Paving{.color = Vec3(0.085f), .lamplight = LamplightAt(spot) + 0.2f};
    };
    MeshData ground = Paved(RingStops(Kerb, Edge), RingStops(Kerb, Edge), street, Square(Kerb));
    const std::vector<float> stops = Stops(-Kerb, Kerb, 5.2f);
    // The hole is sized for a plaza, whose buildings end at Frontage - LotWidth, less 3 m to tuck
    // the paving under their walls. One mesh thus serves both kinds of block.
    MeshData raised = Paved(stops, stops, pavement, Square(Frontage - LotWidth - 3));
    // Lifted before it is appended, so that the street vertices stay at zero. StreetFurniture
    // closes the step with the kerb's upright faces.
    for (Vertex& vertex : raised.vertices) vertex.position.y = KerbHeight;
    ground.Append(raised);
    return ground;
}

MeshData StreetMarkings() {
    MeshData paint;
    const auto add = [&](Rect area, std::uint32_t color) {
        AddMarking(paint, area, color, LamplightAt(area.Center()) * 0.8f);
    };
    for (const float sign : {-1.f, 1.f}) {
        // Eleven dashes of 3 m, the last from 36 to 39, so the row is symmetrical about the middle
        // of the block.
        for (float along = -39; along < 39; along += 7.5f) {
            add({sign * (Edge - 4.5f) - 0.06f, along, 0.12f, 3}, 0xD8D8D8);
            add({along, sign * (Edge - 0.08f) - 0.08f, 3, 0.16f}, 0xD8B830);
        }
        // The bars of the crossings, from the kerb to mid-street. The second of each pair is the
        // first with x and z exchanged, for the street round the corner.
        for (float across = Kerb + 0.5f; across < Edge - 0.4f; across += 1) {
            for (const float end : {-Kerb + 0.5f, Kerb - 3.5f}) {
                add({sign * across - 0.25f, end, 0.5f, 3}, 0xD8D8D8);
                add({end, sign * across - 0.25f, 3, 0.5f}, 0xD8D8D8);
            }
        }
    }
    return paint;
}

/// Calls `visit` with each lamp's side of the block and its place along that. A plaza's ends are left open.
void ForEachLamp(BlockKind kind, const std::function<void(Quat side, float z)>& visit) {
    // Turn 0 is the plaza's open side and keeps its three lamps. On the two sides next to it the
    // lamp at x = Pitch / 3 is dropped, so a plaza has 10 lamps and a built block 12.
    for (int turn = 0; turn < 4; ++turn) {
        const Quat side = AroundAxis(Axis::Up, 90.f * turn);
        for (const float z : LampZs)
            if (kind == BlockKind::Built || turn == 0 || (side * LampHead(z)).x < Frontage - LotWidth) visit(side, z);
    }
}

Sculpture StreetFurniture(BlockKind kind) {
    Sculpture all;
    const Shape kerb =
        Quad({Kerb, 0, -Kerb}, {Kerb, KerbHeight, -Kerb}, {Kerb, KerbHeight, Kerb}, {Kerb, 0, Kerb}, Axis::Right)
            .BothSides();
    all.Add(kerb + kerb.TurnedY(90), Lit(0x909090, 0.3f));
    ForEachLamp(kind, [&](Quat side, float z) {
        Sculpture lamp;
        const Vec3 head = LampHead(z), foot(head.x - LampReach, 0, z);
        lamp.Add(
            Tube({foot, foot + Vec3(0, LampHeight - 0.7f, 0), head + Vec3(-2.4f, 0.1f, 0), head + Vec3(0, 0.15f, 0)},
                 0.09f, {.sides = 4, .capped = false}),
            Lit(0x585C64, 0.35f));
        lamp.Add(Box(head, {0.9f, 0.12f, 0.34f}), Lit(0xFFE0B0, 6));
        // A box on the pavement 6 m along from the post; its underside is at 0.1, which is
        // KerbHeight.
        lamp.Add(Box(foot + Vec3(0, 0.55f, 6), {0.55f, 0.9f, 0.55f}), Lit(z == 0 ? 0x902018 : 0x24402C, 0.5f));
        all.Add(lamp, glm::mat4_cast(side));
    });
    return all;
}

/// The four walls of a tower, brighter near the street.
void AddTowerWalls(MeshData& mesh, Dice& dice, Vec3 foot, float width, float height) {
    constexpr std::uint32_t Tints[] = {0xFFFFFF, 0xFFD8C0, 0xC8DCFF, 0xFFE8B8, 0xD8D0FF};
    const Vec3 tint = Linear(dice.Pick(Tints));
    // Whole numbers of windows, so that none is cut at a corner: a tower 34 m high gets 10 floors,
    // or 10/16 of the texture.
    const float bays = std::round(width / dice.Between(2.2f, 3.2f)), floors = std::round(height / 3.4f);
    for (int turn = 0; turn < 4; ++turn) {
        const Quat facing = AroundAxis(Axis::Up, 90.f * turn);
        // Starts at a whole window for the same reason. The braces also fix the order of the two
        // throws, which keeps a tower the same for the same seed.
        const Vec2 first =
            Vec2{dice.Below(Artwork::FacadeCells), dice.Below(Artwork::FacadeCells)} / float{Artwork::FacadeCells};
        AddPanel(mesh, foot + facing * Vec3(0, height / 2, -width / 2), facing * Axis::Right * width, Axis::Up * height,
                 {first.x, first.y, bays / Artwork::FacadeCells, floors / Artwork::FacadeCells},
                 {.color = tint, .emission = 0.7f});
        // Relies on AddPanel appending four vertices of which the first and last are the lower
        // corners.
        mesh.vertices.end()[-1].surface.emission = mesh.vertices.end()[-4].surface.emission = 1.3f;
    }
}

/// Calls `visit` with the middle of each lot on the rim of the block.
void ForEachLot(BlockKind kind, const std::function<void(Vec3)>& visit) {
    // A plaza has one column fewer, at +x. Only lots on the rim are visited: 12 of 16 for a built
    // block, 10 of 12 for a plaza.
    const int columns = kind == BlockKind::Plaza ? Lots - 1 : Lots;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < Lots; ++row)
            if (column % (columns - 1) == 0 || row % (Lots - 1) == 0)
                visit(Vec3(column + 0.5f, 0, row + 0.5f) * LotWidth - Vec3(Frontage, 0, Frontage));
}

MeshData Buildings(BlockKind kind, int variant) {
    // Seeded by the variant alone, so a variant always gives the same heights and windows for its
    // kind.
    Dice dice(variant + 1);
    MeshData mesh;
    ForEachLot(kind, [&](Vec3 lot) {
        const float height = dice.Chance(0.3f) ? dice.Between(34, 70) : dice.Between(9, 24);
        AddTowerWalls(mesh, dice, lot + Axis::Up * ShopHeight, LotWidth, height);
    });
    return mesh;
}

MeshData ShopFronts(BlockKind kind, int variant) {
    int shop = variant;
    MeshData mesh;
    ForEachLot(kind, [&](Vec3 lot) {
        for (int turn = 0; turn < 4; ++turn) {
            const Quat facing = AroundAxis(Axis::Up, 90.f * turn);
            AddPanel(mesh, lot + facing * Vec3(0, ShopHeight / 2, -LotWidth / 2), facing * Axis::Right * LotWidth,
                     Axis::Up * ShopHeight, Artwork::Shops().Cell(shop + turn), {.emission = 1.3f});
        }
        // Moves on by 3 while a lot uses 4 cells, so the next lot begins with the last one's final
        // shop. The index may pass the end of the sheet, since Cell starts over.
        shop += 3;
    });
    return mesh;
}

void AddStreetLamps(Object& block, BlockKind kind) {
    ForEachLamp(kind, [&](Quat side, float z) {
        const Vec3 at = side * (LampHead(z) - Axis::Up * 0.1f);
        Flare& glow = AddFlare(block, "Street Lamp", at, LampColor, 2.2f, 0.8f);
        glow.core = 0.07f;
        // The light belongs to the flare's own object and so shares its place just below the lamp
        // head.
        glow.Owner().Add<Light>(LampColor, 2.4f, 21);
    });
}

}  // namespace

void AddCityBlock(Object& root, int column, int row, BlockKind kind) {
    Object& block = root.AddChild("Block", {(column + 0.5f) * Pitch, 0, CrossStreetZ + (row + 0.5f) * Pitch});
    // The second step makes the remainder positive for blocks at negative positions: column -1,
    // row -2 gives -7, then -2, then 3.
    const int variant = ((column * 3 + row * 2) % Variants + Variants) % Variants;
    // Goes into the names of the props whose mesh depends on both kind and variant. The furniture
    // depends on the kind only, and the streets and markings on neither.
    const std::string style = fmt::format("{} {}", static_cast<int>(kind), variant);
    Prop("Streets", Streets, {.shading = Shading::Road, .color = Color::Hex(0xD8B830)}).Within(1000).Place(block);
    Prop("Street Markings", StreetMarkings, {.shading = Shading::Decal, .color = Colors::White.WithAlpha(0.4f)})
        .Within(160)
        .Place(block);
    Prop(fmt::format("Street Furniture {}", static_cast<int>(kind)), [kind] { return StreetFurniture(kind); })
        .Within(300)
        .Place(block);
    Prop(
        "Buildings " + style, [=] { return Buildings(kind, variant); }, Artwork::Facade())
        .Place(block);
    Prop(
        "Shops " + style, [=] { return ShopFronts(kind, variant); }, Artwork::Shops().material)
        .Place(block);
    AddStreetLamps(block, kind);

    const float east = kind == BlockKind::Plaza ? Frontage - LotWidth : Frontage;
    if (kind == BlockKind::Plaza) {
        using enum Artwork::Plant;
        Trackside::Planting("Plaza Trees", {east + 2, -38, 5, 76}, 12, {Oak, Maple}, 6).Within(400).Place(block);
    }
    // Only the raised pavement gets ground here; road level is left to the caller, as in
    // BuildDowntown.
    AddGround(block, Square(Kerb), KerbHeight);
    // One box stands for all the buildings, ending where the plaza's open strip begins.
    AddWall(block, {-Frontage, 0, -Frontage}, {east, 30, Frontage});
}

void AddSkyline(Object& root, Vec3 center) {
    const auto towers = [] {
        Dice dice(9);
        MeshData mesh;
        // Ninety towers 4 degrees apart make a full circle. The fixed seed gives the same skyline
        // each time.
        for (int i = 0; i < 90; ++i) {
            const Vec3 foot = AroundAxis(Axis::Up, 4.f * i) * Axis::Forward * dice.Between(800, 1000);
            const float width = dice.Between(40, 70);
            AddTowerWalls(mesh, dice, foot, width, dice.Between(70, 260));
        }
        return mesh;
    };
    Prop("Skyline", towers, Artwork::Facade()).Place(root, center);
}

}  // namespace kestrune
