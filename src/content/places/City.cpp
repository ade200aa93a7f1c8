/*
 * Assembles two night-time places from the same city blocks: a straight street closed for racing,
 * and a square of blocks to drive around in. Both share the Night lighting, the road-works barrier
 * and the dark outskirts with their ring of towers. Blocks lie on a grid of step Pitch with the
 * streets running between them, so the distances here are worked out from Pitch and HalfStreet.
 */
#include "content/places/City.h"

#include "content/places/Boards.h"
#include "content/places/CityBlock.h"
#include "content/places/Signals.h"
#include "content/places/Trackside.h"
#include "platform/render/Lighting.h"

namespace kestrune {
namespace {

using namespace CityGrid;
using namespace Trackside;

constexpr Course Street{.laneCenter = LaneCenter, .wall = HalfStreet - 0.5f};

const Lighting Night{
    .setting = Lighting::Setting::Street,
    .keyDirection = {0.3f, 0.75f, -0.6f},
    .keyColor = {0.2f, 0.22f, 0.3f},
    .skyAmbient = {0.16f, 0.18f, 0.28f},
    .groundAmbient = {0.12f, 0.09f, 0.07f},
    .zenith = {0.003f, 0.006f, 0.022f},
    .midSky = {0.014f, 0.02f, 0.06f},
    .horizon = {0.13f, 0.07f, 0.15f},
    .sunGlow = {0.26f, 0.11f, 0.15f},
    .cloudLit = {0.12f, 0.06f, 0.1f},
    .cloudShade = {0.02f, 0.02f, 0.04f},
    .cloudCover = 0.4f,
    .haze = {0.055f, 0.04f, 0.085f},
    .hazeDistance = 650,
};

/// Orange and white road-works barriers, low enough to see the pavement over.
Prop RoadBlock() {
    // Each piece is 0.25 m shorter than its 4 m step, which leaves the gaps. The row is centred on
    // the origin along z; if Run were no multiple of 4, the last piece would overhang: a Run of 10
    // gives three pieces, from -5 to 7.
    return Prop("Road Block",
                [] {
                    constexpr float Length = 4;
                    Sculpture row;
                    const Shape piece = Extrude({{0, 0}, {0.5f, 0}, {0.33f, 0.62f}, {0.17f, 0.62f}}, Length - 0.25f);
                    for (int i = 0; i < Run / Length; ++i)
                        row.Add(piece.Moved({0, 0, (i + 0.5f) * Length - Run / 2}),
                                Lit(i % 2 ? 0xB8B4AC : 0xD85A10, 0.3f));
                    return row;
                })
        .Within(500);
}

/// Dark ground as far as the skyline, a little below the streets.
void AddOutskirts(Object& root, Vec3 center) {
    // Reaches 1200 m each way, because the skyline's towers stand up to 1000 m from the same
    // centre.
    const auto plain = [] {
        return Paved(Stops(-1200, 1200, 200), Stops(-1200, 1200, 200), [](Vec2) { return Paving{Vec3(0.04f)}; });
    };
    Prop("Outskirts", plain).Place(root, center - Axis::Up * 0.5f);
    AddSkyline(root, center);
}

}  // namespace

void BuildStreetRace(Object& root) {
    LayOutCourse(root, Street);
    root.Add<Atmosphere>(Night);
    // The left side opens up for a spectator camera, which stands in the first cross street.
    for (int row = -2; row * Pitch < Course::End; ++row) {
        // Columns -1 and 0 lie on either side of x = 0, which makes that line the middle of the
        // street.
        AddCityBlock(root, -1, row, row == 0 || row == 1 ? BlockKind::Plaza : BlockKind::Built);
        AddCityBlock(root, 0, row);
    }
    AddOutskirts(root, {0, 0, 540});

    AddBarriers(root, Street, RoadBlock());
    AddTrafficLights(root, Street);
    AddFinishLine(root, Street);
    // Smaller than at the strips, so that they stand clear of the shop fronts.
    AddResultBoards(root, 8, 0.72f);
    AddMarquee(root, {-13, 5, 30}, "MIDNIGHT RUN");
    // The height of 0.1 puts the onlookers on the pavement, so it has to follow KerbHeight in
    // CityBlock.cpp.
    for (const Side& side : Sides)
        for (const float z : {-26.f, 16.f, Course::QuarterMile + 10})
            Bystanders("Onlookers", {0, -12, 2.2f, 24}, 34, 0.3f).Place(root, {side.sign * 8.4f, 0.1f, z}, side.Turn());

    const auto startLine = [] {
        MeshData paint;
        AddMarking(paint, {-Street.wall, -0.1f, 2 * Street.wall, 0.2f}, 0xFFE040, 0.5f);
        return paint;
    };
    Prop("Street Start Line", startLine, {.shading = Shading::Decal}).Place(root, {0, 0.002f, 0});
}

void BuildDowntown(Object& root) {
    constexpr int Reach = 3;  // blocks in each direction; the outermost ring is only a backdrop
    root.Add<Atmosphere>(Night);
    AddCameraAndSpawns(root, LaneCenter);
    root.AddChild("SpawnPoint", {LaneCenter, 0.5f, -25.5f});
    // The blocks run from -3 to 2 both ways, 36 in all. The sum equals 2 at (2, 0), (0, 1) and
    // (-2, 2), which become plazas; negative sums leave no positive remainder, and 7 is out of
    // reach.
    for (int column = -Reach; column < Reach; ++column)
        for (int row = -Reach; row < Reach; ++row)
            AddCityBlock(root, column, row, (column + 2 * row) % 5 == 2 ? BlockKind::Plaza : BlockKind::Built);

    Object& middle = root.AddChild("Limits", {0, 0, CrossStreetZ});
    AddOutskirts(middle, {});
    // Streets lie at multiples of Pitch, so the outermost one open to cars is at 2 * Pitch. The
    // limit is half a metre beyond its far kerb.
    const float limit = (Reach - 1) * Pitch + HalfStreet + 0.5f;
    AddGround(middle, {-Reach * Pitch, -Reach * Pitch, 2 * Reach * Pitch, 2 * Reach * Pitch});
    for (int turn = 0; turn < 4; ++turn) {
        Object& edge = middle.AddChild("Edge");
        edge.SetLocalEuler({0, 90.f * turn, 0});
        AddWall(edge, {limit, 0, -limit}, {limit + 4, 30, limit});
        // Five streets meet each edge, from -2 to 2. The barrier row is stretched or squeezed from
        // Run to the full width of a street.
        for (int street = 1 - Reach; street < Reach; ++street)
            RoadBlock().Place(edge, {limit, 0, street * Pitch}).SetLocalScale({1, 1.6f, 2 * HalfStreet / Run});
    }
}

}  // namespace kestrune
