/*
 * Builds the models that stand beside a course and places them in the scene tree. The models are
 * lambdas that fill a Sculpture or a MeshData, wrapped in named Props. Some functions return the
 * Prop for the caller to place, while others place it and hang further props under the object they
 * get back. Numbers are metres in the model's own space, and the Side passed in supplies the turn
 * for its edge of the track. Scatter comes from Dice started with a fixed number or a count, so
 * the same arguments give the same layout.
 */
#include "content/places/Trackside.h"

#include <fmt/core.h>

namespace kestrune::Trackside {
namespace {

using Surfaces::Dull;

constexpr float Panel = 5;  // metres of wall between joints
// StandFrame, Crowd and the far crowd in AddStand share these three, which keeps the spectators on
// the steps.
constexpr float RowDepth = 0.75f, RowRise = 0.5f, FirstRow = 1.4f;
constexpr float CrowdRange = 90;  // metres within which spectators are drawn one by one
constexpr std::uint32_t Steel = 0x80858E;

/// The face towards -x and the top of a thing whose section runs from `foot` to `top` (x, y), between two z.
Shape Band(Vec2 foot, Vec2 top, float fromZ, float toZ) {
    // The last vector picks the visible side. One diagonal, up and towards -x, serves upright
    // faces and level tops alike.
    return Quad({foot, fromZ}, {top, fromZ}, {top, toZ}, {foot, toZ}, {-1, 1, 0});
}

Sculpture Flag(Vec3 top, std::uint32_t color, float phase) {
    // A point `fold` strips out from the pole and `drop` below the cloth's upper edge. The cloth
    // sags with the square of the distance: fold 4 lies 1.44 m out and 0.48 m lower. The last
    // factor is 0 at fold 0, which pins the cloth to the pole.
    const auto edge = [&](int fold, float drop) {
        return top + Vec3(-0.36f * fold, -drop - 0.03f * fold * fold,
                          0.16f * std::sin(fold * 1.5f + phase) * std::min(fold, 1));
    };
    Sculpture flag;
    flag.Add(Bar(top - Axis::Up * 4.f, top, 0.04f), Dull(0xB0B4BC));
    for (int fold = 0; fold < 4; ++fold)
        flag.Add(
            Quad(edge(fold, 0), edge(fold + 1, 0), edge(fold + 1, 0.9f), edge(fold, 0.9f), Axis::Forward).TwoFaced(),
            Lit(color, fold % 2 ? 0.1f : 0.3f));
    return flag;
}

Sculpture StandFrame(int rows) {
    constexpr std::uint32_t FlagColors[] = {0xC02020, 0xE8E8E8, 0xFF7A1A, 0x2050A0};
    const float half = StandLength / 2, depth = rows * RowDepth, top = FirstRow + rows * RowRise;
    Sculpture stand;
    // A step is a riser and the tread behind it: row 0 rises from 0.9 to 1.4 m at x = 0, then runs
    // back to x = 0.75.
    for (int row = 0; row < rows; ++row) {
        const float x = row * RowDepth, y = FirstRow + row * RowRise;
        stand.Add(Band({x, y - RowRise}, {x, y}, -half, half), Dull(0x40454E));
        stand.Add(Band({x, y}, {x + RowDepth, y}, -half, half), Dull(0x545A64));
    }
    stand.Add(Slab({-0.1f, 0, -half}, {0, FirstRow + 0.5f, half}), Dull(0x1C3468));
    stand.Add(Slab({depth, 0, -half}, {depth + 0.1f, top + 0.7f, half}), Dull(0x30343C));
    for (const float z : {-half, half}) {
        stand.Add(Extrude({{0, 0}, {depth, 0}, {depth, top + 0.3f}, {0, FirstRow + 0.3f}}, 0.1f).Moved({0, 0, z}),
                  Dull(0x3A4250));
        stand.Add(Bar({0, FirstRow + 1.1f, z}, {depth, top + 1.1f, z}, 0.03f), Dull(0xC0C4C8));
    }
    for (int i = 0; i < 4; ++i) stand.Add(Flag({depth, top + 4, (i - 1.5f) * 6}, FlagColors[i], i * 1.3f));
    return stand;
}

/// `hidden` is the share of the figure, from its feet up, that something else covers.
void AddPerson(MeshData& mesh, Dice& dice, Vec3 foot, bool cheering, float hidden, const Surface& surface) {
    // The part of the card that the figure fills. Taking `hidden` off the height keeps the upper
    // edge in place: a seated figure with 0.42 hidden fills 0.42 to 0.86.
    const Rect filled{0.12f, hidden, 0.76f, (cheering ? 0.96f : 0.86f) - hidden};
    const int perRow = Artwork::People().columns;
    const Rect cell = Artwork::People().Cell(dice.Below(perRow) + (cheering ? 0 : perRow));
    AddCard(mesh, foot, Vec2(0.9f, 2.1f) * dice.Between(0.92f, 1.08f), cell, surface, cheering ? 0.09f : 0, filled);
}

MeshData Crowd(int rows, float turnout) {
    constexpr float SeatedDrop = 0.85f;  // a seated spectator's legs are sunk into the stand
    Dice dice(rows);
    MeshData crowd;
    for (int row = 0; row < rows; ++row) {
        for (float z = 0.5f - StandLength / 2; z < StandLength / 2; z += 0.68f) {
            // Leaves a gap in the middle: of the 35 places in a row, those at z = -0.62 and 0.06
            // fall inside it and 33 remain.
            if (std::abs(z) < 0.7f || !dice.Chance(turnout)) continue;
            const bool standing = dice.Chance(0.14f);
            // The feet lie below the tread, by 0.4 m when standing and 0.85 m when seated. On a
            // card 2.1 m tall that is about 0.19 and 0.40 of its height, so the `hidden` shares
            // below, 0.2 and 0.42, have to change with these drops.
            const Vec3 foot((row + 0.5f) * RowDepth, FirstRow + row * RowRise - (standing ? 0.4f : SeatedDrop),
                            z + dice.Between(-0.1f, 0.1f));
            AddPerson(crowd, dice, foot, standing, standing ? 0.2f : 0.42f,
                      {.color = Vec3(dice.Between(0.22f, 0.55f) * (1 - 0.03f * row)), .emission = 0.1f});
        }
    }
    return crowd;
}

}  // namespace

// `to` is included, and nothing is placed if `from` lies beyond it. `step` must be positive, or
// the loop would not end.
void Along(float from, float to, float step, const std::function<void(const Side&, float z)>& place) {
    for (float z = from; z <= to; z += step)
        for (const Side& side : Sides) place(side, z);
}

void AddBarriers(Object& root, const Course& course, const Prop& barrier) {
    // Pieces are centred on z, hence the half run at the start. Going on to End + Run / 2 covers a
    // remainder shorter than a run: from 0 to 200 the centres would be 40, 120 and 200, and the
    // last piece would reach 240.
    Along(Course::Begin + Run / 2, Course::End + Run / 2, Run, [&](const Side& side, float z) {
        barrier.Place(root, {side.sign * course.wall, 0, z}, side.Turn());
    });
    // The same prop closes the ends, turned across the track and scaled along its length to the
    // width between the walls: 0.5 for walls at 20 m.
    for (const auto& [z, turn] : {std::pair(Course::Begin, 90.f), std::pair(Course::End, -90.f)})
        barrier.Place(root, {0, 0, z}, turn).SetLocalScale({1, 1, 2 * course.wall / Run});
}

Prop ConcreteWall() {
    return Prop("Concrete Wall", [] {
        Sculpture wall;
        for (int i = 0; i < Run / Panel; ++i) {
            const float from = i * Panel - Run / 2, to = from + Panel - 0.04f;
            const Surface cap = Dull(i % 2 ? 0xE8E8E8 : 0xC01818);
            wall.Add(Band({-0.05f, 0}, {0.1f, 0.2f}, from, to), Dull(0x8A8884));
            wall.Add(Band({0.1f, 0.2f}, {0.1f, 0.9f}, from, to), Lit(0xD8D6D0, 0.1f));
            wall.Add(Band({0.1f, 0.9f}, {0.14f, 0.98f}, from, to) + Band({0.14f, 0.98f}, {0.42f, 0.98f}, from, to),
                     cap);
        }
        // The back is one sheet behind the 4 cm joints, turned inside out because Band faces -x.
        wall.Add(Band({0.42f, 0}, {0.42f, 0.98f}, -Run / 2, Run / 2).InsideOut(), Dull(0xB8B6B0));
        return wall;
    });
}

Prop GuardRail() {
    return Prop("Guard Rail", [] {
        Sculpture rail;
        for (const float y : {0.22f, 0.6f}) {
            rail.Add(Band({0.08f, y}, {0, y + 0.14f}, -Run / 2, Run / 2).TwoFaced(), Dull(0x8C9096));
            rail.Add(Band({0, y + 0.14f}, {0.08f, y + 0.3f}, -Run / 2, Run / 2).TwoFaced(), Dull(0xC8CCD2));
        }
        // Twenty posts from z = -38 to 38. Starting 2 m in carries the 4 m spacing on into the
        // next piece.
        rail.Add(Bar({0.18f, 0, 2 - Run / 2}, {0.18f, 1, 2 - Run / 2}, 0.09f).Repeated(Run / 4, {0, 0, 4}),
                 Dull(0x5A4430));
        return rail;
    });
}

Prop WallBanners(int first) {
    const auto banners = [first] {
        MeshData mesh;
        // Each banner is centred on a 5 m wall panel and 4.5 m long, which keeps it off the
        // joints.
        for (int i = 0; i < Run / Panel; ++i)
            AddPanel(mesh, {-0.01f, 0.56f, (i + 0.5f) * Panel - Run / 2}, {0, 0, -4.5f}, {0, 0.62f, 0},
                     Artwork::Banners().Cell(first + i), {.emission = 0.25f});
        return mesh;
    };
    return Prop(fmt::format("Wall Banners {}", first), banners, Artwork::Banners().material).Within(260);
}

Prop CatchFence() {
    const auto fence = [] {
        Sculpture wires;
        wires.Add(Bar({0, 0, -Run / 2}, {0, 2.7f, -Run / 2}, 0.04f).Repeated(Run / Panel, {0, 0, Panel}), Dull(Steel));
        wires.Add(Bar({0, 1.3f, -Run / 2}, {0, 1.3f, Run / 2}, 0.012f).Repeated(3, {0, 0.65f, 0}), Dull(Steel));
        return wires;
    };
    return Prop("Catch Fence", fence).Within(160);
}

void AddStand(Object& root, const Side& side, Vec3 front, int rows, float turnout) {
    Object& stand =
        Prop(fmt::format("Stand {}", rows), [rows] { return StandFrame(rows); }).Place(root, front, side.Turn());
    Prop(
        fmt::format("Crowd {}", rows), [=] { return Crowd(rows, turnout); }, Artwork::People().material)
        .Within(CrowdRange)
        .Place(stand);
    const auto blur = [rows] {
        // From afar a stand is seen end-on, so its specks are drawn out along it.
        const Vec3 slope = Vec3(RowDepth, RowRise, 0) * static_cast<float>(rows);
        MeshData mesh;
        // The cut from the picture grows with the rows, as the slope does (10 rows take 10 / 16 of
        // its height), so the specks keep their size.
        AddPanel(mesh, Vec3(0, FirstRow + 0.5f, 0) + slope / 2.f, {0, 0, -StandLength}, slope,
                 {0, 0, 0.25f, rows / 16.f}, {.color = Vec3(0.5f)});
        return mesh;
    };
    // Begins 6 m before the single figures end, so the stand does not look empty in between.
    Prop(fmt::format("Far Crowd {}", rows), blur, Artwork::FarCrowd()).Beyond(CrowdRange - 6).Place(stand);
    const auto banners = [] {
        MeshData mesh;
        for (int i = 0; i < 2; ++i)
            AddPanel(mesh, {-0.14f, 1.2f, i * 12.f - 6}, {0, 0, -9}, {0, 1.12f, 0}, Artwork::Banners().Cell(4 + 8 * i),
                     {.color = Vec3(0.7f)});
        return mesh;
    };
    Prop("Stand Banners", banners, Artwork::Banners().material).Within(120).Place(stand);
}

void AddFloodlight(Object& root, Vec3 foot) {
    constexpr float Height = 14;
    const auto mast = [] {
        Sculpture light;
        light.Add(Tube({{0, 0, 0}, {0, Height, 0}}, 0.14f, {.sides = 6, .capped = false}), Dull(0x60646C));
        light.Add(Box({0, Height, 0}, {2.7f, 1.25f, 0.2f}), Dull(0x202226));
        const Shape lamp = Quad({0, 0, 0}, {0.46f, 0, 0}, {0.46f, 0.38f, 0}, {0, 0.38f, 0}, -Axis::Forward);
        // Four lamps across and two high are 2.32 m wide. Shifting them by half of that centres
        // them on x = 0, so the half turn below puts the second bank squarely on the back of the
        // box.
        const Shape bank =
            lamp.Repeated(4, {0.62f, 0, 0}).Repeated(2, {0, 0.55f, 0}).Moved({-1.16f, Height - 0.46f, -0.16f});
        light.Add(bank + bank.TurnedY(180), Lit(0xFFF8EC, 8));
        return light;
    };
    AddFlare(Prop("Floodlight", mast).Place(root, foot), "Glare", {0, Height, 0}, Color::Hex(0xFFE8CC), 4.5f, 0.8f)
        .stretch = 1.3f;
}

void AddHoarding(Object& root, Vec3 foot, int banner) {
    const auto frame = [] {
        Sculpture posts;
        posts.Add(Box({0, 5.4f, 0.15f}, {12.4f, 2.2f, 0.2f}) + Bar({4, 0, 0.3f}, {4, 5, 0.3f}, 0.16f).BothSides(),
                  Dull(0x3A3F48));
        return posts;
    };
    const auto face = [banner] {
        MeshData mesh;
        AddPanel(mesh, {0, 5.4f, -0.05f}, {12, 0, 0}, {0, 1.85f, 0}, Artwork::Banners().Cell(banner),
                 {.emission = 0.4f});
        return mesh;
    };
    Object& hoarding = Prop("Hoarding", frame).Within(600).Place(root, foot);
    Prop(fmt::format("Hoarding {}", banner), face, Artwork::Banners().material).Within(600).Place(hoarding);
}

void AddTower(Object& root, Vec3 foot, const char* title) {
    const auto building = [] {
        Sculpture tower;
        tower.Add(Slab({9, 0, -7}, {17, 5, 0}).BothSides() + Slab({-17, 5, -7}, {17, 13.6f, 0}), Lit(0xC8C6C0, 0.1f));
        tower.Add(Slab({-17.5f, 13.6f, -7.5f}, {17.5f, 16.4f, 0.6f}), Dull(0x20242C));
        tower.Add(Slab({-17.3f, 4.9f, -7.2f}, {17.3f, 5.4f, 0.5f}).Repeated(3, {0, 4.2f, 0}), Lit(0xE06410, 0.2f));
        Dice dice(2);
        for (int pane = 0; pane < 32; ++pane) {
            // `pane / 16` is a whole-number division, 0 or 1, done before the factor applies. It
            // puts the two floors of panes at y = 7.4 and 11.5, between the raised bands.
            const Vec3 at((pane % 16 - 7.5f) * 2.05f, 7.4f + pane / 16 * 4.1f, 0);
            tower.Add(Box(at, {1.85f, 2.3f, 0.2f}), dice.Chance(0.4f) ? Lit(0xC8A060, 0.7f) : Lit(0x284058, 0.4f));
        }
        return tower;
    };
    const Lettering name{
        .height = 2.2f, .face = Typeface::Display, .look = TextLook::Logo, .emission = 1, .room = {32, 0}};
    AddText(Prop("Tower", building).Place(root, foot), "Title", {0, 15, 0.7f}, name, title)
        .Owner()
        .SetLocalEuler({0, 180, 0});
}

Prop Trailer(int livery) {
    constexpr std::uint32_t Liveries[] = {0xB81818, 0x1448B0, 0xE06410, 0x0A7F68};
    // Wraps round after four, as the prop's name does, so 5 gives the same trailer as 1. `livery`
    // must not be negative, since a negative remainder would index before the array.
    const auto rig = [color = Liveries[livery % 4]] {
        Sculpture trailer;
        trailer.Add(Slab({3, 0.6f, -6}, {5.5f, 3.8f, 5}, 0.02f), Dull(0xE4E4E0));
        // The stripe stands 3 cm proud of the body. At equal size the faces would coincide and
        // flicker.
        trailer.Add(Slab({2.97f, 1.2f, -6.03f}, {5.53f, 2, 5.03f}) + Slab({3.1f, 0.5f, -9}, {5.4f, 2.9f, -6.4f}, 0.25f),
                    Dull(color));
        trailer.Add(Slab({3.05f, 1.8f, -9.05f}, {5.45f, 2.6f, -7.6f}), Dull(0x182430));
        for (const float z : {-8.f, 2.f, 3.2f})
            trailer.Add(Cylinder({2.95f, 0.5f, z}, {5.55f, 0.5f, z}, 0.5f, 10), Surfaces::Rubber);
        for (int i = 0; i < 8; ++i)
            trailer.Add(Band({-1, 2.6f}, {3, 3.7f}, i - 4.f, i - 3.f).TwoFaced(), Lit(i % 2 ? color : 0xE8E8E8, 0.1f));
        trailer.Add(Bar({-1, 0, -4}, {-1, 2.6f, -4}, 0.04f).Repeated(3, {0, 0, 4}), Dull(Steel));
        return trailer;
    };
    return Prop(fmt::format("Trailer {}", livery % 4), rig).Within(400);
}

Prop Bystanders(const std::string& name, Rect area, int count, float emission) {
    const auto people = [=] {
        Dice dice(count);
        MeshData mesh;
        for (int i = 0; i < count; ++i) {
            // The rectangle's y and height stand for z. Braces fix the order of the two rolls,
            // which parentheses would leave open.
            const Vec3 foot{area.x + dice.Between(0, area.width), 0, area.y + dice.Between(0, area.height)};
            AddPerson(mesh, dice, foot, dice.Chance(0.25f), 0, {.color = Vec3(0.6f), .emission = emission});
        }
        return mesh;
    };
    return Prop(name, people, Artwork::People().material).Within(200);
}

Prop Planting(const std::string& name, Rect area, int count, std::vector<Artwork::Plant> kinds, float height) {
    const auto plants = [=] {
        Dice dice(count);
        MeshData mesh;
        for (int i = 0; i < count; ++i) {
            // Sunk by 2% of the height, 4 cm for 2 m, so that the card's lower edge does not show.
            const Vec3 foot{area.x + dice.Between(0, area.width), -0.02f * height,
                            area.y + dice.Between(0, area.height)};
            const Rect cell = Artwork::Plants().Cell(dice.Pick(kinds));
            const Vec2 size(height * dice.Between(0.7f, 1.3f));
            AddCard(mesh, foot, size, cell, {.color = Vec3(dice.Between(0.6f, 1))});
        }
        return mesh;
    };
    return Prop(name, plants, Artwork::Plants().material);
}

}  // namespace kestrune::Trackside
