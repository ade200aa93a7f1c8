/*
 * Builds the start signals of both kinds of course: a tree between the lanes, or a gantry with
 * hanging traffic lights. The lamps are modelled dark as part of a mesh, and a separate flare of
 * brightness 0 is put before each working one, under the name by which a scene finds it. The
 * position functions `TreeLampAt` and `StreetLampAt` serve both the meshes and the flares, which
 * keeps the two together. The small stage bulbs work otherwise: they are whole objects, lit and
 * dark, to be shown or hidden.
 */
#include "content/places/Signals.h"

#include <fmt/core.h>

#include "content/places/Scenery.h"

namespace kestrune {
namespace {

constexpr Color Amber = Color::Hex(0xFFA010), Green = Color::Hex(0x18FF40), Red = Color::Hex(0xFF1A10);
constexpr Color Blue = Color::Hex(0x6AB0FF);
constexpr float CoreShare = 0.21f;  // of a lit lamp's glow that is its lens

constexpr float TreeScale = 1.25f;  // larger than life, to be read from behind the car

const Material Glossy{.shading = Shading::Solid};

struct Lamp {
    const char* name;  ///< {} is the lane's initial
    Color color;
    int treeRow, streetRow;  ///< from the top
};

// Red is lowest on the tree (row 4) but topmost over the street (row 0). The street rows must
// agree with the order of the colours that `AddTrafficLights` hands to `SignalHead`, or a glow
// would appear on a lamp of another colour.
constexpr Lamp Lamps[] = {{"Yellow{}1", Amber, 0, 1},
                          {"Yellow{}2", Amber, 1, 2},
                          {"Yellow{}3", Amber, 2, 3},
                          {"Green{}", Green, 3, 4},
                          {"Red{}", Red, 4, 0}};

/// A lamp that faces -z, dark unless it is given an emission.
Sculpture Bulb(Vec3 at, float radius, Color color, float emission = 0) {
    // Profiles are drawn for a radius of 1 and scaled. A lathe's axis lies along z, so the half
    // turn makes the lamp face -z.
    const auto placed = [&](const Outline& profile) {
        return Lathe(profile, 14).Scaled(Vec3(radius)).TurnedY(180).Moved(at);
    };
    Sculpture bulb;
    bulb.Add(placed({{0, -1.2f}, {0.7f, -1}, {1.2f, 0}, {1.2f, 0.8f}, {1.05f, 0.8f}, {1, 0.3f}}), Surfaces::Satin);
    // The lens. A dark one keeps a tenth of its colour and an emission of 0.25, so that it can
    // still be made out. With an emission of 3 it has its full colour and glows at 3.
    bulb.Add(placed({{1, 0.3f}, {0.6f, 0.65f}, {0, 0.8f}}),
             Surfaces::Glowing(Linear(color) * (emission > 0 ? 1 : 0.1f), std::max(emission, 0.25f)));
    return bulb;
}

/// The glow of the bulb at `at`, off for now.
Flare& AddGlow(Object& parent, std::string name, Vec3 at, float radius, Color color) {
    // The glow sits one radius ahead of the bulb, just clear of the lens, which reaches 0.8. Its
    // radius is chosen so that the core matches the lens: on the tree 0.115 * 1.25 / 0.21 is about
    // 0.68 m. It reads the parent's scale now, so that must be set before any glow is added.
    Flare& flare =
        AddFlare(parent, std::move(name), at - Axis::Forward * radius, color, radius * parent.Scale().x / CoreShare, 0);
    flare.core = CoreShare;
    return flare;
}

// The light sits on the same object as the flare and starts disabled, as the flare starts at
// brightness 0.
void AddGlowWithLight(Object& parent, std::string name, Vec3 at, float radius, Color color) {
    AddGlow(parent, std::move(name), at, radius, color).Owner().AddDisabled<Light>(color, 1, 8);
}

/// The objects `onName`, hidden for now, and `offName`: the same small bulbs, lit and dark.
void AddTwinBulbs(Object& tree, const std::string& onName, const std::string& offName, std::vector<Vec3> spots) {
    constexpr float Radius = 0.062f;
    // Both functions copy what they capture, because the mesh may run them after this call has
    // returned and `spots` is gone.
    const auto bulbs = [spots](float emission) {
        return [=] {
            Sculpture all;
            for (const Vec3& spot : spots) all.Add(Bulb(spot, Radius, Blue, emission));
            return all;
        };
    };
    Prop(offName, bulbs(0), Glossy).Within(200).Place(tree);
    Object& on = Prop(onName, bulbs(3), Glossy).Within(200).Place(tree);
    // These glows are already bright, because hiding and showing their parent is what switches
    // them.
    for (const Vec3& spot : spots) AddGlow(on, "Glow", spot, Radius, Blue).brightness = 0.8f;
    on.SetActive(false);
}

constexpr float TreeLampRadius = 0.115f;
// Rows go down by 0.31 from 2.78, so row 4 is at 1.54, before the tree is scaled. The housings are
// 0.276 across and just clear each other.
Vec3 TreeLampAt(const Side& side, int row) { return {side.sign * 0.33f, 2.78f - 0.31f * row, -0.05f}; }

Sculpture TreeBody() {
    Sculpture tree;
    tree.Add(Slab({-0.05f, 0, -0.05f}, {0.05f, 1.4f, 0.05f}, 0.01f), Surfaces::Aluminum);
    tree.Add(Slab({-0.34f, 0, -0.34f}, {0.34f, 0.16f, 0.34f}, 0.04f), Surfaces::Satin);
    tree.Add(Slab({-0.18f, 1.35f, -0.07f}, {0.18f, 3.42f, 0.07f}, 0.03f), Surfaces::Satin);
    tree.Add(Slab({-0.54f, 1.35f, 0.05f}, {0.54f, 3.42f, 0.09f}), Surfaces::Void);
    tree.Add(Slab({-0.02f, 1.42f, -0.08f}, {0.02f, 3.35f, 0.08f}), Surfaces::Gloss(0xFF7A1A));
    // The lamps are gathered apart from the body so that the same set can be repeated on the back.
    // A lamp at x = 0.33, z = -0.05 comes out at x = -0.33, z = 0.19.
    Sculpture face;
    for (const Side& side : Sides)
        for (const Lamp& lamp : Lamps) face.Add(Bulb(TreeLampAt(side, lamp.treeRow), TreeLampRadius, lamp.color));
    tree.Add(face);
    tree.Add(face.Each([](const Shape& shape) { return shape.TurnedY(180).Moved({0, 0, 0.14f}); }));
    return tree;
}

/// The lamps on the back of the tree, which the grandstands down the track see.
void AddRearLamps(Object& tree) {
    struct RearLamp {
        const char* name;
        Color color;
        int side, row;
    };
    constexpr RearLamp Rear[] = {{"RedLight1A", Red, 0, 4},      {"RedLight1B", Red, 1, 4},
                                 {"YellowLight1A", Amber, 0, 2}, {"YellowLight1B", Amber, 1, 2},
                                 {"GreenLight1A", Green, 0, 3},  {"GreenLight1B", Green, 1, 3},
                                 {"RedLight1C", Red, 0, 0},      {"RedLight1D", Red, 1, 0}};
    // The same half turn and shift as the rear lamps in `TreeBody`, so that glows placed with the
    // front's coordinates land on the rear bulbs. Change both together.
    Object& back = tree.AddChild("TimingSystemLights", {0, 0, 0.14f});
    back.SetLocalEuler({0, 180, 0});
    for (const auto& [name, color, side, row] : Rear)
        AddGlowWithLight(back, name, TreeLampAt(Sides[side], row), TreeLampRadius, color);
}

constexpr float GantryHeight = 6.6f, StreetLampRadius = 0.16f, StreetLampPitch = 0.43f;
Vec3 StreetLampAt(int row) { return {0, -0.32f - StreetLampPitch * row, -0.12f}; }

/// A traffic light that hangs from the origin.
Sculpture SignalHead(const std::vector<Color>& colors) {
    // The housing grows with the number of lamps: five put its foot at -2.35, which leaves 4.25 m
    // of headroom under a gantry of 6.6 m.
    const float foot = -0.2f - StreetLampPitch * colors.size();
    Sculpture head;
    head.Add(Slab({-0.24f, foot + 0.07f, -0.1f}, {0.24f, -0.07f, 0.2f}, 0.04f), Surfaces::Satin);
    head.Add(Slab({-0.34f, foot, 0.02f}, {0.34f, 0, 0.05f}), Lit(0xE0A810, 0.25f));
    for (int row = 0; const Color color : colors) head.Add(Bulb(StreetLampAt(row++), StreetLampRadius, color));
    return head;
}

}  // namespace

void AddTree(Object& root, bool autoStart) {
    Object& tree = Prop("Tree", TreeBody, Glossy).Within(400).Place(root, {0, 0, 6});
    // Must come before the glows below, which take their radius from this scale.
    tree.SetLocalScale(Vec3(TreeScale));
    for (const Side& side : Sides) {
        for (const Lamp& lamp : Lamps)
            AddGlow(tree, fmt::format(fmt::runtime(lamp.name), side.initial), TreeLampAt(side, lamp.treeRow),
                    TreeLampRadius, lamp.color);
        for (const auto& [beam, y] : {std::pair("PreStage", 3.29f), std::pair("Stage", 3.08f)}) {
            const std::string name = std::string(beam) + side.initial;
            // Two bulbs to each beam and lane. The left and right pairs differ in shape, and the
            // side's initial in the name keeps their meshes apart.
            AddTwinBulbs(tree, name, name + "Off", {{side.sign * 0.25f, y, -0.05f}, {side.sign * 0.41f, y, -0.05f}});
        }
    }
    if (autoStart) AddTwinBulbs(tree, "AutoStartBulbOn", "AutoStartBulbOff", {{0, 3.49f, -0.02f}});
    AddRearLamps(tree);
}

void AddTrafficLights(Object& root, const Course& course) {
    const float post = course.wall + 0.9f;
    // `post` is captured by value, as the function outlives this call. The mesh is kept as
    // "Gantry", so the first course built fixes its width.
    const auto frame = [post] {
        Sculpture gantry;
        gantry.Add(Cylinder({post, 0, 0.3f}, {post, GantryHeight + 0.5f, 0.3f}, 0.14f, 10).BothSides(),
                   Lit(0x50565E, 0.2f));
        for (const float drop : {0.1f, 0.7f})
            gantry.Add(Bar({-post, GantryHeight - drop, 0.3f}, {post, GantryHeight - drop, 0.3f}, 0.07f),
                       Lit(0x50565E, 0.2f));
        return gantry;
    };
    Object& gantry = Prop("Gantry", frame).Place(root, {0, 0, 13});

    const Prop laneHead(
        "Lane Signal",
        [] {
            return SignalHead({Red, Amber, Amber, Amber, Green});
        },
        Glossy);
    for (const Side& side : Sides) {
        Object& head = laneHead.Place(gantry, {side.sign * course.laneCenter, GantryHeight, 0});
        for (const Lamp& lamp : Lamps)
            AddGlow(head, fmt::format(fmt::runtime(lamp.name), side.initial), StreetLampAt(lamp.streetRow),
                    StreetLampRadius, lamp.color);
    }

    const auto threeLamps = [] { return SignalHead({Red, Amber, Green}); };
    // The object takes its name from the prop, so the prop must be called "RedLight1" for a scene
    // to find it.
    Object& corner = Prop("RedLight1", threeLamps, Glossy).Place(gantry, {post, 4.2f, -0.05f});
    AddGlowWithLight(corner, "RedLightA", StreetLampAt(0), StreetLampRadius, Red);
    AddGlowWithLight(corner, "YellowLightA", StreetLampAt(1), StreetLampRadius, Amber);
    AddGlowWithLight(corner, "GreenLightA", StreetLampAt(2), StreetLampRadius, Green);
}

}  // namespace kestrune
