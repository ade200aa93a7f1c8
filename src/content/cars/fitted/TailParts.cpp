/*
 * Lists the parts at a car's tail, such as plates, wheelie bars, a chute and a step bumper, and
 * says where bars and chutes mount. ListTailParts chooses by body id and gives nothing to open
 * bodies. Some recipes model their part from the body's measures, while others load a shared model
 * by path when they are run. PlateCentre ties the plate, its text and the chute's height together,
 * so moving it moves all three.
 */
#include <set>

#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "content/mesh/Solids.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune::Cars {
namespace {

constexpr int Roadster = 52;
const std::set OwnPlates = {65, 66, 68};
/// From the first racer on, bodies keep wheelie bars of their own, but for these, which take the shared ones.
const std::set SharedBars = {78, 83, 85, 86, 87};

Vec3 PlateCentre(const BodySpec& body) { return TailPoint(body, 0.36f) + Vec3(0, 0, 0.092f); }

Recipe Plate(std::uint32_t ground, std::uint32_t ink) {
    return {Turned, [=](Fitter& fitter) {
                fitter.AddMeshes({Finish::Solid}, [=](const Coachwork& car) {
                    const Vec3 centre = PlateCentre(car.body);
                    Assembly assembly;
                    // The holder reaches from the plate 12 cm forward. As the plate stands 9.2 cm
                    // behind the tail point, the holder's front end is sunk 2.8 cm into the body.
                    assembly.Add(Box(centre - Vec3(0, 0, 0.06f), {0.33f, 0.16f, 0.12f}, 0.01f), Surfaces::Satin);
                    assembly.Add(Box(centre, {0.305f, 0.138f, 0.008f}), Surfaces::Dull(ground));
                    assembly.Add(Box(centre + Vec3(0, 0.056f, 0), {0.305f, 0.024f, 0.011f}), Surfaces::Dull(0xff7a1a));
                    return assembly;
                });
                // The plate's face is 4 mm behind its centre and the strip's 5.5 mm, so text at 8
                // mm clears both.
                fitter.AddText(fitter.root, "PlateText",
                               {PlateCentre(fitter.body) + Vec3(0, -0.012f, 0.008f), {0, 0, 1}},
                               {.height = 0.1f, .color = Color::Hex(ink), .room = {0.31f, 0.11f}});
            }};
}

void BuildStepBumper(Fitter& fitter) {
    fitter.StandAt(WheelieMount(fitter.body));
    fitter.AddMeshes({Finish::Trim, Finish::Solid}, [](const Coachwork& car) {
        const Vec3 centre = TailPoint(car.body, 0.04f) + Vec3(0, 0, 0.05f);
        // The body's width is measured from the centre line, hence the doubling.
        const float width = car.body.width(car.body.length) * 2;
        Assembly assembly;
        assembly.Add(Box(centre, {width, 0.15f, 0.24f}, 0.04f), Finish::Trim);
        assembly.Add(Box(centre + Vec3(0, 0.074f, 0.02f), {width - 0.12f, 0.012f, 0.14f}), Surfaces::Rubber);
        return assembly;
    });
}

/// A model of the body's own that is the shared one: the anchors already fit it to any body.
Recipe Shared(std::string path) {
    return {Turned, [path = std::move(path)](Fitter& fitter) {
                // A model that fails to load leaves the part empty.
                if (const auto model = Resources::TryLoad<Model>(path)) model->build(fitter.root);
            }};
}

}  // namespace

Vec3 WheelieMount(const BodySpec& body) { return {0, 0.5f / CarScale, body.rear.z + (body.open ? 0.2f : 0.35f)}; }

Vec3 ChuteMount(const BodySpec& body) {
    const Vec3 tail = TailPoint(body, 0.85f);
    // An open body whose tail ends less than 25 cm behind the rear axle gets a fixed mount behind
    // that axle instead.
    if (body.open && tail.z < body.rear.z + 0.25f) return {0, 0.6f, body.rear.z + 0.3f};
    // Keeps the chute at least 22 cm above the plate's centre: with the plate at 0.5 m and the
    // tail point at 0.65 m, it mounts at 0.72 m.
    return {0, std::max(tail.y, PlateCentre(body).y + 0.22f), tail.z};
}

void ListTailParts(const BodySpec& body, Recipes& recipes) {
    if (body.open) return;
    if (body.id != Roadster) recipes["Plate"] = Plate(0xf0f0ea, 0x14204a);
    if (OwnPlates.contains(body.id)) recipes["PlateRacer"] = Plate(0x141414, 0xffc400);
    if (body.id >= Special::TwoEngines && !SharedBars.contains(body.id)) {
        recipes["Wheelie1"] = Shared("Vehicles/Wheelie1");
        recipes["Wheelie2"] = Shared("Vehicles/Wheelie2");
    }
    if (body.id == Special::TwinChutes) recipes["ChuteDual"] = Shared("Vehicles/ChuteDual");
    if (body.id == Special::StepBumper) recipes["RearBumper"] = {Forward, BuildStepBumper};
}

}  // namespace kestrune::Cars
