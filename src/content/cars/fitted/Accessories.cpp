/*
 * Turns the accessories of a body into named recipes, which build their meshes later from the
 * finished coachwork. Most designs have a function that shapes the driver's half from the measures
 * of bed, cabin or nose, and the recipe mirrors it. Dressings go through `BoltOn`, which mirrors
 * its own result, and the vinyl top takes its shape from `VinylRoof`. A new design needs an entry
 * in the table of halves or a branch of its own.
 */
#include <fmt/format.h>

#include "content/cars/body/Dresser.h"
#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"

namespace kestrune::Cars {
namespace {

/// The driver's half of a pickup's bed: its rail's x and y, and its z from and to.
struct Bed {
    float x, y, from, to;

    explicit Bed(const BodySpec& body)
        : x(std::min(body.width(body.length - 0.2f), body.width(body.rear.z)) - body.section.tumble - 0.02f),
          y(body.belt(body.rear.z) + 0.02f),
          from(body.cabin.end + 0.11f),
          to(body.length - body.tail.round - 0.04f) {}
};

Assembly Tonneau(const Coachwork& car) {
    const Bed bed(car.body);
    Assembly half;
    half.Add(Box({0, bed.y + 0.01f, (bed.from + bed.to) / 2}, {bed.x * 2, 0.06f, bed.to - bed.from}, 0.03f),
             Finish::Paint);
    return half;
}

Assembly BedRollBar(const Coachwork& car) {
    const Bed bed(car.body);
    const float top = car.body.cabin.height + 0.02f, x = bed.x - 0.08f, z = bed.from + 0.1f;
    Assembly half;
    // The hoop ends at x 0, where its mirrored half carries on. The second tube is the stay that
    // slopes back to the rail.
    half.Add(Tube({{x, bed.y - 0.2f, z}, {x, top - 0.2f, z}, {x - 0.08f, top, z}, {x - 0.3f, top, z}, {0, top, z}},
                  0.035f, {.rounding = 2}) +
                 Tube({{x - 0.1f, top - 0.04f, z}, {x, bed.y - 0.2f, z + 0.9f}}, 0.032f),
             Finish::Trim);
    const Vec3 lamp(0.14f, top + 0.1f, z);
    // Lamps stand at x 0.14 and 0.41. After mirroring there are four, with nearly the same gap
    // across the middle.
    half.Add(Cylinder(lamp + Vec3(0, 0, 0.05f), lamp - Vec3(0, 0, 0.03f), 0.075f).Repeated(2, {0.27f, 0, 0}),
             Surfaces::Satin);
    half.Add(Ellipsoid(lamp - Vec3(0, 0, 0.03f), {0.13f, 0.13f, 0.04f}).Repeated(2, {0.27f, 0, 0}),
             Surfaces::Glowing({1, 0.7f, 0.1f}, 1));
    return half;
}

Assembly BedRails(const Coachwork& car) {
    const Bed bed(car.body);
    const float top = bed.y + 0.1f;
    Assembly half;
    half.Add(Tube({{bed.x, bed.y - 0.05f, bed.from + 0.05f},
                   {bed.x, top, bed.from + 0.07f},
                   {bed.x, top, bed.from + 0.25f},
                   {bed.x, top, bed.to - 0.3f},
                   {bed.x, top, bed.to - 0.12f},
                   {bed.x, bed.y - 0.05f, bed.to - 0.1f}},
                  0.02f, {.rounding = 2}),
             Finish::Trim);
    return half;
}

Assembly RoofRack(const Coachwork& car) {
    const Cabin& cabin = car.body.cabin;
    const float x = cabin.width - 0.14f, y = cabin.height + 0.07f, from = cabin.roofStart + 0.25f,
                to = cabin.roofEnd - 0.18f;
    // Rounding down and adding 2 gives at least two bars, less than 0.35 apart. A length of 1.2
    // gives 3 + 2 = 5 bars with gaps of 0.3, the first and last exactly at the ends.
    const int bars = static_cast<int>((to - from) / 0.35f) + 2;
    const Shape bar =
        Tube({{x, y - 0.14f, from}, {x, y, from}, {x - 0.1f, y, from}, {0, y, from}}, 0.012f, {.rounding = 1});
    Assembly half;
    half.Add(
        bar.Repeated(bars, {0, 0, (to - from) / (bars - 1)}) + Tube({{x, y, from - 0.08f}, {x, y, to + 0.08f}}, 0.015f),
        Finish::Trim);
    return half;
}

Assembly SunVisor(const Coachwork& car) {
    const Cabin& cabin = car.body.cabin;
    std::vector<Path> sections;
    for (int step = 0; step <= 8; ++step) {
        // The sixth power keeps the visor level over most of its width and bends it down at the
        // side: 0.0008 at half way, 0.05 at the end.
        const float t = step / 8.0f, droop = 0.05f * std::pow(t, 6.0f);
        // The root follows the bow of the roof's front edge, which `Ribs` draws with the same
        // 0.55.
        const Vec3 root(cabin.width * 1.02f * t, WindowTop(cabin) + 0.045f - droop,
                        cabin.roofStart + cabin.bow * 0.55f * t * t + 0.07f);
        sections.push_back({root, root + Vec3(0, -0.005f, -0.14f), root + Vec3(0, -0.05f, -0.27f + droop * 2)});
    }
    Assembly half;
    // The visor is a single sheet and is seen from below as well, so it needs both faces.
    half.Add(Loft(sections).TwoFaced(), Finish::Paint);
    Path edge;
    for (const Path& section : sections) edge.push_back(section.back());
    half.Add(Tube(edge, 0.007f), Finish::Trim);
    return half;
}

Assembly WindowLouvres(const Coachwork& car) {
    const BodySpec& body = car.body;
    const Cabin& cabin = body.cabin;
    const Vec3 top(0, cabin.height - cabin.dome, cabin.roofEnd), foot(0, body.belt(cabin.end), cabin.end);
    Assembly half;
    // Seven slats, from t 0.14 near the roof to 0.74, which leaves the foot of the window free.
    for (float t = 0.14f; t < 0.75f; t += 0.1f) {
        // The same swell as the rear ribs of the cabin have, so the slats stay just above the
        // curved glass instead of sinking into it.
        const float swell = 4 * t * (1 - t) * cabin.hump * (foot.z - top.z),
                    width = cabin.width - cabin.backlightInset + t * 0.06f;
        // The box is moved out by half its width, so it starts at the centre line and its mirror
        // image continues it.
        half.Add(Box(glm::mix(top, foot, t) + Vec3(width / 2, swell + 0.015f, -0.02f), {width, 0.012f, 0.14f}),
                 Surfaces::Satin);
    }
    return half;
}

Recipe AccessoryRecipe(const AccessorySpec& accessory) {
    using Design = AccessorySpec::Design;
    if (accessory.design == Design::VinylTop) {
        return MeshRecipe(Forward, {Finish::VinylTop}, [](const Coachwork& car) {
            Assembly assembly;
            assembly.Add(VinylRoof(car), Finish::VinylTop);
            return assembly;
        });
    }
    static const std::map<Design, Shaper> Halves = {{Design::Tonneau, Tonneau},   {Design::RollBar, BedRollBar},
                                                    {Design::BedRails, BedRails}, {Design::RoofRack, RoofRack},
                                                    {Design::Visor, SunVisor},    {Design::Louvres, WindowLouvres},
                                                    {Design::PushBar, PushBar}};
    // The recipe refers to `accessory` and reads it only when it runs, so the body's list must
    // stay alive and in place until then. `Halves` is static and needs no capture. A design
    // missing from it makes `at` throw.
    return MeshRecipe(Forward, {Finish::Paint, Finish::Trim, Finish::Solid}, [&accessory](const Coachwork& car) {
        return accessory.design == Design::Dressing ? BoltOn(car, accessory.features)
                                                    : Halves.at(accessory.design)(car).Mirror();
    });
}

}  // namespace

Assembly PushBar(const Coachwork& car) {
    const BodySpec& body = car.body;
    // The bar stands 0.13 ahead of the nose, and its lower ends run back 0.22 behind the body's
    // start, so they meet the shell.
    const float z = body.start - 0.13f, low = body.sill(body.start) + 0.08f, high = body.belt(body.start) + 0.02f;
    Assembly half;
    half.Add(
        Tube({{0.3f, low, z + 0.35f}, {0.3f, low, z}, {0.3f, high - 0.1f, z}, {0.3f, high, z + 0.06f}}, 0.028f,
             {.rounding = 1}) +
            Tube({{0, high - 0.08f, z + 0.01f}, {0.3f, high - 0.08f, z + 0.01f}}, 0.02f).Repeated(2, {0, -0.2f, 0}),
        Surfaces::Satin);
    return half;
}

Assembly BoltOn(const Coachwork& car, const std::vector<Feature>& features) {
    Assembly half;
    Dresser dresser(car, half);
    for (const Feature& feature : features) dresser.Add(feature);
    // Mirroring waits until the last feature is in, because the dresser writes into `half` by
    // reference.
    return half.Mirror();
}

void ListAccessories(const BodySpec& body, Recipes& recipes) {
    int id = 0;
    for (const AccessorySpec& accessory : body.accessories) {
        // The number counts up over the whole list, so two accessories with the same menu keep
        // separate names. Reordering the list changes the names.
        const std::string name =
            fmt::format("Accessory_{}_{}{}", id++, accessory.menu, accessory.isDefault ? "_Default" : "");
        recipes[name] = AccessoryRecipe(accessory);
    }
}

}  // namespace kestrune::Cars
