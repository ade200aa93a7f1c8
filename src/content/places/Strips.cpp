/*
 * Builds the two drag strips and the water barrels that can stand far down the track. A `Strip`
 * holds the measures and ground colours, and `BuildStrip` makes from it what both have: the course
 * with its triggers, the lighting, the road surface, painted lines, barriers and boards.
 * `BuildStadiumStrip` and `BuildDesertStrip` then add their own stands, planting and hills.
 * Objects on the left are mostly the right-hand prop given a half turn. Meshes are shared by name,
 * so those that depend on the strip carry its name.
 */
#include "content/places/Strips.h"

#include "content/places/Boards.h"
#include "content/places/Signals.h"
#include "content/places/Trackside.h"
#include "platform/physics/Collider.h"
#include "platform/render/Lighting.h"
#include "platform/render/Particles.h"

namespace kestrune {
namespace {

using namespace Trackside;
using Surfaces::Dull;

/// What sets one strip's ground apart from another's.
struct Strip {
    // Goes in front of the mesh names in `BuildStrip`, so two strips must not share it, or the
    // second would get the first one's ground.
    std::string name;
    Course course;
    float innerLine, outerLine;  ///< |x| of the lane's yellow and white lines
    float launchPad;             ///< z up to which the track is concrete
    Vec3 concrete, asphalt, land;
};

const Strip Stadium{"Stadium",
                    {4.5f, 8.4f},
                    0.6f,
                    7.77f,
                    100,
                    {0.135f, 0.13f, 0.122f},
                    {0.085f, 0.085f, 0.09f},
                    {0.038f, 0.07f, 0.018f}};
const Strip Desert{
    "Desert", {5, 11.4f}, 1.6f, 9.38f, 40, {0.13f, 0.12f, 0.105f}, {0.055f, 0.052f, 0.05f}, {0.29f, 0.16f, 0.07f}};

// The glow lies on the horizon, almost straight down the track (x 0.12, z 1). The key light has a
// direction of its own and does not follow it.
const Lighting Dusk{
    .setting = Lighting::Setting::OpenAir,
    .keyDirection = {-0.55f, 0.68f, -0.5f},
    .keyColor = {1.25f, 1, 0.78f},
    .skyAmbient = {0.36f, 0.41f, 0.56f},
    .groundAmbient = {0.1f, 0.085f, 0.08f},
    .zenith = {0.012f, 0.05f, 0.19f},
    .midSky = {0.12f, 0.2f, 0.4f},
    .horizon = {0.85f, 0.42f, 0.3f},
    .sunGlow = {2.6f, 0.95f, 0.16f},
    .sunDirection = {0.12f, 0, 1},
    .cloudLit = {1.25f, 0.52f, 0.3f},
    .cloudShade = {0.17f, 0.14f, 0.24f},
    .cloudCover = 0.42f,
    .haze = {0.55f, 0.33f, 0.27f},
    .hazeDistance = 2200,
};

const Lighting Noon{
    .setting = Lighting::Setting::OpenAir,
    .keyDirection = {0.45f, 0.8f, -0.45f},
    .keyColor = {1.5f, 1.38f, 1.18f},
    .skyAmbient = {0.36f, 0.45f, 0.62f},
    .groundAmbient = {0.26f, 0.19f, 0.12f},
    .zenith = {0.03f, 0.13f, 0.48f},
    .midSky = {0.12f, 0.32f, 0.75f},
    .horizon = {0.62f, 0.72f, 0.85f},
    .sunGlow = {1, 0.95f, 0.85f},
    .sunDirection = {0.7f, 0, -0.7f},
    .cloudLit = {1.3f, 1.25f, 1.2f},
    .cloudShade = {1, 1.05f, 1.2f},
    .cloudCover = 0.3f,
    .haze = {0.5f, 0.56f, 0.68f},
    .hazeDistance = 4500,
};

constexpr float Apron = 3;     // metres of service road behind the barriers
constexpr float Behind = -90;  // z at which the paving begins
constexpr float WaterBoxZ = -23;
// Read by both `CrossLines` and `TimingBlocks`, which keeps the painted lines and the beam
// housings together. The 0 is the start line, which is painted narrower.
constexpr float TimingMarks[] = {0, 26, 107, Course::EighthMile, 324, Course::QuarterMile};

/// The band of both lanes between two |x|, with one painted line.
MeshData LaneBand(const Strip& strip, float from, float to, float line) {
    // Rubber, wetness and colour are worked out at the vertices and blended between them, so the
    // rows are close (about 3 m) around the start, where these change quickly, and 15 m apart
    // further on. The stadium's concrete thus fades into asphalt between the rows at 90 and 105.
    std::vector<float> zs = Stops(Behind, 20, 3);
    for (const float z : Stops(30, Course::End, 15)) zs.push_back(z);
    const auto at = [&](Vec2 spot) {
        const float x = std::abs(spot.x), z = spot.y;
        // Three ramps multiplied: the rubber builds up from z = -34 to -24, the second factor
        // falls from 1 at 30 to 0.7 at 250, and the third from 1 at 430 to 0.3 at 630.
        const float rubber = Clamp01((z + 34) / 10) * Lerp(1, 0.7f, (z - 30) / 220) * Lerp(1, 0.3f, (z - 430) / 200);
        return Paving{.color = z < strip.launchPad ? strip.concrete : strip.asphalt,
                      .rubber = rubber,
                      .wetness = Clamp01(1.3f - std::abs(z - WaterBoxZ) / 5) * 0.6f,
                      .fromLane = x - strip.course.laneCenter,
                      .fromLine = (x - line) / 0.06f};
    };
    // Two columns of vertices are enough, because the distances change evenly across the band.
    // That fails at x = 0, where |x| turns back, so each side gets a grid of its own. The second
    // is given as -to, -from to keep x ascending.
    MeshData band = Paved({from, to}, zs, at);
    band.Append(Paved({-to, -from}, zs, at));
    return band;
}

MeshData Surroundings(const Strip& strip) {
    const float wall = strip.course.wall, edge = wall + Apron;
    // `Behind`, `Course::End` and both edges appear in these lists because the hole left for the
    // track is cut in whole cells. Without them the land would overlap the paving or leave a gap.
    const std::vector<float> zs = {-2000, -600, -200, Behind, 0, 100, 250, 450, 700, 950, Course::End, 1600, 2800};
    MeshData land = Paved({-2200, -700, -200, -60, -edge, edge, 60, 200, 700, 2200}, zs,
                          [&](Vec2) { return Paving{strip.land}; }, {-edge, Behind, 2 * edge, Course::End - Behind});
    land.Append(Paved({-edge, -wall, wall, edge}, Stops(Behind, Course::End, 100),
                      [&](Vec2) { return Paving{strip.asphalt}; }, {-wall, Behind, 2 * wall, Course::End - Behind}));
    return land;
}

MeshData CrossLines(const Strip& strip) {
    const float wall = strip.course.wall;
    MeshData lines;
    // Dark joints every 6 m, on the concrete part alone: on the desert strip, whose pad ends at
    // 40, the last is at 39.
    for (float z = -39; z < strip.launchPad; z += 6) AddMarking(lines, {-wall, z, 2 * wall, 0.035f}, 0x181818);
    // Each line begins 8 cm before its mark. The start line is 16 cm deep and so centred on 0,
    // while the others run on to 32 cm beyond.
    for (const float z : TimingMarks) AddMarking(lines, {-wall, z - 0.08f, 2 * wall, z == 0 ? 0.16f : 0.4f}, 0xE8E8E8);
    for (float z = 470; z < Course::End; z += 14) AddMarking(lines, {-0.15f, z, 0.3f, 5}, 0xE8E8E8);
    return lines;
}

/// The housings of the light beams, on the centre line and at the walls.
Sculpture TimingBlocks(const Course& course) {
    Sculpture blocks;
    for (const float z : TimingMarks) {
        blocks.Add(Box({0.24f, 0.14f, z}, {0.18f, 0.28f, 0.4f}, 0.02f).BothSides(), Lit(0xE0A810, 0.1f));
        blocks.Add(Box({course.wall - 0.3f, 0.2f, z}, {0.2f, 0.4f, 0.4f}, 0.02f).BothSides(), Lit(0xE0A810, 0.1f));
    }
    return blocks;
}

/// A range of hills around the strip. `profile` turns a rolling wave (about 0..1) into a share of the height.
MeshData Hills(float radius, float height, Vec3 color, float (*profile)(float)) {
    constexpr int Count = 260;
    const auto point = [&](int i, int level) {
        const float angle = glm::two_pi<float>() * i / Count, u = angle + radius;
        // The multipliers of `u` are whole numbers, so the last point meets the first and the ring
        // closes. Adding the radius to the angle shifts the pattern, so that a near and a far
        // range do not rise and fall together.
        const float wave = 0.5f + 0.25f * std::sin(u * 7) + 0.16f * std::sin(u * 17 + 1) + 0.08f * std::sin(u * 41) +
                           0.03f * std::sin(u * 97);
        const Vec3 outwards(std::sin(angle), 0, std::cos(angle));
        const float rise = std::array{0.f, 0.4f * std::min(profile(wave), 0.5f + wave / 2), profile(wave)}[level];
        // The foot lies 150 m nearer than the crest, and the middle level wavers between 15 and 65
        // m.
        const float inset = std::array{150.f, 40.f + 25 * std::sin(u * 59), 0.f}[level];
        // The ring is centred on z = 500, near the middle of the course, and sunk by 1 m so that
        // its foot is below the ground.
        return Vertex{.position = Vec3(0, height * rise - 1, 500) + outwards * (radius - inset),
                      .surface = {color * (level == 1 ? 1.15f : 0.9f)}};
    };
    MeshData hills;
    for (int i = 0; i < Count; ++i)
        for (int level = 0; level < 2; ++level)
            hills.AddQuad(point(i, level), point(i, level + 1), point(i + 1, level + 1), point(i + 1, level));
    // The points were made without normals, so these have to be found from the finished surface.
    hills.RecomputeNormals();
    return hills;
}

float Rolling(float wave) { return wave; }
// The step between 0.58 and 0.66 makes the cliff: a wave of 0.5 gives 0.18 of the height, and one
// of 0.7 gives 0.94. On either side the ground rises gently.
float Mesa(float wave) { return 0.08f + 0.2f * wave + 0.72f * glm::smoothstep(0.58f, 0.66f, wave); }

/// All that the two strips share.
void BuildStrip(Object& root, const Strip& strip, const Lighting& lighting, const Prop& barrier) {
    const Course& course = strip.course;
    LayOutCourse(root, course);
    root.Add<Atmosphere>(lighting);

    // The material's colour is that of the painted line, and a material has one. That is why the
    // road is made in two bands, inside and outside the lane's centre.
    const auto road = [](std::uint32_t line) { return Material{.shading = Shading::Road, .color = Color::Hex(line)}; };
    // These functions refer to `strip` and may be run later by the mesh, so a strip passed in must
    // not be a local or a temporary.
    Prop(
        strip.name + " Inside", [&] { return LaneBand(strip, 0, strip.course.laneCenter, strip.innerLine); },
        road(0xD8B830))
        .Place(root);
    Prop(
        strip.name + " Outside",
        [&] { return LaneBand(strip, strip.course.laneCenter, strip.course.wall, strip.outerLine); }, road(0xD0D0D0))
        .Place(root);
    // The line colour does not matter here, as this paving keeps the default `fromLine` of 99, far
    // from any line.
    Prop(
        strip.name + " Land", [&] { return Surroundings(strip); }, road(0))
        .Place(root);
    Prop(strip.name + " Lines", [&] { return CrossLines(strip); },
         {.shading = Shading::Decal, .color = Colors::White.WithAlpha(0.55f)})
        .Place(root);
    Prop(strip.name + " Beams", [&] { return TimingBlocks(strip.course); }).Place(root);

    AddBarriers(root, course, barrier);
    AddFinishLine(root, course);
    AddDialInBoards(root, course.wall + 2.9f);
    AddResultBoards(root, course.wall + 6);
    for (const Side& side : Sides) {
        Bystanders("Crew", {0, -9, 1.3f, 18}, 9).Place(root, {side.sign * (course.wall + 1), 0, -12}, side.Turn());
        // Dark until something raises the brightness. All share one name, so a search has to
        // collect them rather than stop at the first.
        for (const float z : {10.f, 40.f})
            AddFlare(root, "CameraFlash", {side.sign * (course.wall + 6.5f), 3, z}, Colors::White, 1.1f, 0).core =
                0.08f;
    }
}

Sculpture PowerLine() {
    Sculpture line;
    const Shape pole = Bar({0, 0, 0}, {0, 9, 0}, 0.16f) + Box({0, 8.3f, 0}, {2.4f, 0.14f, 0.14f});
    // One piece is `Run` long and has poles at -Run / 2 and at 0. The pole at its far end belongs
    // to the next piece, so pieces placed `Run` apart join without a double pole.
    line.Add(pole.Moved({0, 0, -Run / 2}).Repeated(2, {0, 0, Run / 2}), Dull(0x5A4430));
    const Shape wire =
        Tube({{1.05f, 8.4f, -Run / 2}, {1.05f, 7.7f, -Run * 0.37f}, {1.05f, 7.7f, -Run * 0.13f}, {1.05f, 8.4f, 0}},
             0.02f, {.sides = 3, .capped = false});
    line.Add(wire.BothSides().Repeated(2, {0, 0, Run / 2}), Dull(0x202020));
    return line;
}

Sculpture WaterTower() {
    Sculpture tower;
    tower.Add(Turned({{0, 13}, {4, 14}, {4, 19}, {4.3f, 19}, {0, 21.5f}}, 16), Dull(0xD8D8D0));
    tower.Add(Turned({{4.05f, 15.8f}, {4.05f, 17.4f}}, 16), Dull(0xC01818));
    // The braces meet the neighbouring leg at (-3.3, 7, 3.3), its middle: a leg leans from 4 to
    // 2.6, which is 3.3 halfway up. Four quarter turns complete the tower.
    const Shape leg = Bar({4, 0, 4}, {2.6f, 14, 2.6f}, 0.2f) + Bar({4, 0, 4}, {-3.3f, 7, 3.3f}, 0.08f) +
                      Bar({-3.3f, 7, 3.3f}, {2.6f, 14, 2.6f}, 0.08f);
    for (int i = 0; i < 4; ++i) tower.Add(leg.TurnedY(90.f * i), Dull(0x6A6460));
    return tower;
}

Sculpture Barrel() {
    Sculpture barrel;
    barrel.Add(Turned({{0.36f, 0}, {0.45f, 0.5f}, {0.45f, 1}}, 14), Lit(0xF0B810, 0.15f));
    barrel.Add(Turned({{0.47f, 0.95f}, {0.47f, 1.05f}, {0, 1.12f}}, 14), Dull(0x181818));
    return barrel;
}

void AddSplash(Object& barrel, const char* name, Color color) {
    Object& splash = barrel.AddChild(name, {0, 1, 0});
    // Hidden before the particles are added, so that `playOnWake` does not set them off while the
    // place is being built. Activating the object starts the splash.
    splash.SetActive(false);
    splash.Add<Particles>(ParticleStyle{.rate = 40,
                                        .burst = 24,
                                        .duration = 0.5f,
                                        .playOnWake = true,
                                        .velocity = {0, 7, 2},
                                        .scatter = 5,
                                        .acceleration = {0, -9.8f, 0},
                                        .lifetime = 1.4f,
                                        .endRadius = 0.9f,
                                        .startColor = color,
                                        .endColor = color.WithAlpha(0)});
}

}  // namespace

void BuildStadiumStrip(Object& root) {
    // Comes first, as it names the root "Track" and lays the ground that the rest stands on.
    BuildStrip(root, Stadium, Dusk, ConcreteWall());
    AddTree(root, true);
    AddTower(root, {0, 0, -62}, "VIVUDEVO MOTORPLEX");
    AddMarquee(root, {-15, 12, 205}, "FINALS NIGHT");

    // Half a `Run` in, so that a piece of that length centred on its z begins level with the end
    // wall at -44.
    Along(Course::Begin + Run / 2, 700, Run, [&](const Side& side, float z) {
        WallBanners(side.sign < 0 ? 0 : 5).Place(root, {side.sign * (Stadium.course.wall + 0.08f), 0, z}, side.Turn());
        CatchFence().Place(root, {side.sign * (Stadium.course.wall + Apron + 1.8f), 0, z}, side.Turn());
    });
    const auto addStands = [&](float from, float to, int rows) {
        Along(from, to, StandLength + 2, [&](const Side& side, float z) {
            AddStand(root, side, {side.sign * 14.5f, 0, z}, rows, 0.8f);
        });
    };
    // The tall stands line the launch, and the lower ones the finish at 428.
    addStands(-14, 170, 12);
    addStands(376, 430, 7);
    // None stands just before a scoreboard, where its pole would cross the figures.
    Along(48, 900, 52, [&](const Side& side, float z) { AddFloodlight(root, {side.sign * 13.6f, 0, z}); });
    int banner = 0;
    Along(240, 340, 48, [&](const Side& side, float z) { AddHoarding(root, {side.sign * 21, 0, z}, banner += 3); });
    Along(490, 590, 24, [&](const Side& side, float z) {
        // The count carries on from the hoardings, and halving it gives neighbours the same
        // number: 20 and 21 both give 10.
        Trailer(++banner / 2).Place(root, {side.sign * 18, 0, z}, side.Turn());
    });

    using enum Artwork::Plant;
    // Not const, because the tint below is set on this prop's material. It has to be set before
    // the first `Place` to show on every copy. The patch is 200 m long, the same as the step at
    // which it is repeated.
    Prop wood = Planting("Wood", {0, -100, 50, 200}, 46, {Oak, Maple, Pine}, 13);
    wood.material.color = Color::Hex(0xA8A0A8);
    Along(-100, 1300, 200, [&](const Side& side, float z) { wood.Place(root, {side.sign * 31, 0, z}, side.Turn()); });
    // Here and below, a quarter turn lays the wood across an end of the course instead of along
    // it.
    wood.Place(root, {0, 0, Course::End + 30}, -90);
    wood.Place(root, {0, 0, -110}, 90);
    Prop("Near Hills", [] { return Hills(1150, 55, Linear(0x1C2838), Rolling); }).Place(root);
    Prop("Far Hills", [] { return Hills(1700, 170, Linear(0x303868), Rolling); }).Place(root);
}

void BuildDesertStrip(Object& root) {
    BuildStrip(root, Desert, Noon, GuardRail());
    AddTree(root, false);
    AddTower(root, {0, 0, -62}, "DRY LAKE DRAGWAY");
    AddMarquee(root, {-21, 6, 122}, "DRY LAKE");
    Prop("Water Tower", WaterTower).Place(root, {36, 0, 150});

    Along(Course::Begin + Run / 2, 100, Run, [&](const Side& side, float z) {
        WallBanners(side.sign < 0 ? 8 : 2).Place(root, {side.sign * (Desert.course.wall - 0.02f), 0, z}, side.Turn());
    });
    Along(16, 100, StandLength + 2, [&](const Side& side, float z) {
        AddStand(root, side, {side.sign * 17, 0, z}, 6, 0.5f);
    });
    int livery = 0;
    Along(-32, -8, 20, [&](const Side& side, float z) {
        Trailer(livery++).Place(root, {side.sign * 19, 0, z}, side.Turn());
    });
    Along(170, 400, 75, [&](const Side& side, float z) {
        // The two sides are staggered by 30 m: for z = 170 the left one stands at 155 and the
        // right one at 185.
        AddHoarding(root, {side.sign * 22, 0, z + side.sign * 15}, livery += 3);
    });
    // Making the prop anew on each round costs no further mesh, since it is kept by name.
    for (float z = 150; z < Course::End; z += Run) Prop("Power Line", PowerLine).Within(700).Place(root, {-28, 0, z});

    using enum Artwork::Plant;
    Prop palms = Planting("Palms", {0, -60, 3, 120}, 9, {Palm}, 13);
    Prop cacti = Planting("Cacti", {4, -100, 90, 200}, 26, {Cactus}, 5.5f);
    Prop scrub = Planting("Scrub", {0, -100, 60, 200}, 110, {Scrub}, 2.2f);
    Along(20, 500, 120, [&](const Side& side, float z) { palms.Place(root, {side.sign * 25, 0, z}, side.Turn()); });
    Along(-190, 1300, 200, [&](const Side& side, float z) {
        // The patches beside the start keep further out, at 27, to clear the stands at 17 and the
        // trailers at 19. Each is 200 m long, so the one at 10 ends at 110, beyond the last
        // stand's z.
        const Vec3 at(side.sign * (z < 100 ? 27 : 16), 0, z);
        cacti.Within(700).Place(root, at, side.Turn());
        scrub.Within(300).Place(root, at, side.Turn());
    });
    Prop("Mesas", [] { return Hills(1100, 125, Linear(0x8C4428), Mesa); }).Place(root);
    Prop("Sierra", [] { return Hills(1750, 230, Linear(0x504460), Rolling); }).Place(root);
}

void BuildWaterBarrels(Object& root) {
    constexpr float StoppingLimit = 852;
    // Must be a copy: `Within` returns a reference to the temporary, which is gone after this
    // line.
    const Prop prop = Prop("Water Barrel", Barrel).Within(400);
    // Three files of four barrels: one on the centre line and one 0.6 m inside each wall, at x =
    // -7.8 and 7.8. The radius of 0.47 leaves a narrow gap to the wall, and the spacing of 1.1
    // keeps the barrels apart.
    for (const float x : {0.6f - Stadium.course.wall, 0.f, Stadium.course.wall - 0.6f}) {
        for (int i = 0; i < 4; ++i) {
            Object& barrel = prop.Place(root, {x, 0, StoppingLimit + 1.1f * i});
            // Raised by half its height so that the box stands on the ground, like the barrel,
            // whose origin is at its foot.
            barrel.Add<Collider>(Vec3(0.85f, 1.1f, 0.85f), Vec3(0, 0.55f, 0));
            AddSplash(barrel, "particleEffect", Color::Hex(0xD0E8FF, 0.8f));
            AddSplash(barrel, "easterEggParticle", Color::Hex(0xFF60D0, 0.9f));
        }
    }
}

}  // namespace kestrune
