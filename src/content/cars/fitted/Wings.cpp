/*
 * Builds the wings a body can wear and lists them by name. PerchOf finds the edge a wing stands
 * on, the shaping functions model the half at positive x from it, and WingRecipe mirrors that
 * half. Open cars take three heights of strut-mounted wing instead and skip the rest. For the
 * others ListWings fills in the common wings first and then overwrites some names for special
 * bodies, so the order of its assignments matters. On one such body a wing's name yields a light
 * bar and push bar.
 */
#include <fmt/format.h>

#include "content/cars/body/Chassis.h"
#include "content/cars/body/Dresser.h"
#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace kestrune::Cars {
namespace {

constexpr int FirstPremiumWing = 10;

/// What a wing stands on: the deck, or the roof of a body that has none.
struct Perch {
    Vec3 edge;    ///< the middle of its rear edge
    float width;  ///< from the centre line
    float drop;   ///< m by which its sides lie below its middle
};

Perch PerchOf(const BodySpec& body) {
    const Cabin& cabin = body.cabin;
    // A short tail with a steep rear end counts as having no deck. With the length at 4.4 m, the
    // cabin's end at 4.2 and the roof's at 3.6, the gaps are 0.2 and 0.6 m, so the wing goes on
    // the roof's edge, at 3.57 m.
    if (body.length - cabin.end < 0.32f && cabin.end - cabin.roofEnd < 0.75f) {
        return {{0, cabin.height - cabin.dome * 0.7f, cabin.roofEnd - 0.03f}, cabin.width - 0.04f, cabin.dome * 0.5f};
    }
    const float z = body.length - body.tail.round - Setback(body.tail, 0.5f, 1) - 0.02f;
    const float width = body.width(z) - body.section.tumble - 0.02f, top = TopHeight(body, 0, z);
    return {{0, top, z}, width, top - TopHeight(body, width, z)};
}

/// An upright plate at `x`, from an outline of (back, up) points measured from the perch's edge.
Shape Fin(const Perch& perch, float x, const Outline& outline, float thickness = 0.012f) {
    // The turn makes the outline's first coordinate run towards the rear and its thickness run
    // across the car. A plate placed at half the perch's width and as thick as that width
    // therefore fills one half from the centre line to the side.
    return Extrude(outline, thickness).TurnedY(-90).Moved(perch.edge + Vec3(x, 0, 0));
}

Assembly Ducktail(const Perch& perch) {
    // The underside reaches below the perch by its drop and 3 cm more, because a straight section
    // across a domed deck would otherwise leave gaps at the sides.
    const Outline section = {
        {-0.2f, -0.03f - perch.drop}, {-0.2f, -0.005f}, {-0.05f, 0.045f}, {0.07f, 0.135f}, {0.08f, 0.12f},
        {0, -0.03f - perch.drop}};
    Assembly half;
    half.Add(Fin(perch, perch.width / 2, section, perch.width), Finish::Wing);
    return half;
}

Assembly PedestalWing(const Perch& perch, float height, float chord, float plate) {
    const float span = perch.width + 0.05f, foot = -perch.drop - 0.08f;
    Assembly half;
    // Taking the chord off puts the trailing edge 6 cm behind the perch's edge whatever the chord,
    // so a deeper wing grows forward.
    half.Add(Airfoil(chord, span).TurnedX(-3).Moved(perch.edge + Vec3(0, height, 0.06f - chord)), Finish::Wing);
    half.Add(Box(perch.edge + Vec3(span, height + 0.025f, 0.07f - chord / 2), {0.012f, plate, chord * 1.15f}, 0.005f),
             Finish::Wing);
    const Outline post = {{-0.24f, foot}, {-0.15f, height + 0.01f}, {-0.04f, height + 0.02f}, {-0.09f, foot}};
    // A wing above 0.2 m has its posts further in, at 0.55 of the half-width. The 0.13 m wing uses
    // 0.72 and the 0.3 m one 0.55.
    half.Add(Fin(perch, perch.width * (height > 0.2f ? 0.55f : 0.72f), post, 0.016f), Surfaces::Satin);
    return half;
}

/// A flat deck that runs on behind the car between two spill plates, with a lip at its end.
Assembly DeckWing(const Perch& perch, float length, float plate) {
    // The deck climbs 7% of its length, so 0.45 m of deck ends 3 cm up and 0.75 m ends 5 cm up.
    const float rise = length * 0.07f, x = perch.width, foot = -perch.drop - 0.05f;
    Assembly half;
    half.Add(Fin(perch, x / 2,
                 {{-0.12f, foot}, {-0.12f, 0.004f}, {length, rise}, {length, rise - 0.012f}, {0.02f, -0.014f}}, x),
             Finish::Wing);
    half.Add(Fin(perch, x,
                 {{-0.3f, foot},
                  {-0.3f, 0.01f - perch.drop},
                  {length * 0.6f, rise + plate},
                  {length + 0.03f, rise + plate},
                  {length + 0.03f, -0.07f},
                  {0, foot}}),
             Finish::Wing);
    half.Add(Box(perch.edge + Vec3(x / 2, rise + 0.016f, length), {x, 0.04f, 0.008f}), Surfaces::Satin);
    // A stay from under the deck, at 85% of its length, down to the tail 26 cm below the perch's
    // edge.
    half.Add(
        Tube({perch.edge + Vec3(x * 0.6f, rise - 0.012f, length * 0.85f), perch.edge + Vec3(x * 0.6f, -0.26f, -0.05f)},
             0.007f),
        Surfaces::Chrome);
    return half;
}

Assembly TowerWing(const Perch& perch) {
    constexpr float Height = 0.52f;
    const float foot = -perch.drop - 0.08f, x = perch.width - 0.02f;
    Assembly half;
    half.Add(Fin(perch, x, {{-0.5f, foot}, {-0.12f, Height + 0.04f}, {0.13f, Height + 0.06f}, {-0.06f, foot}}, 0.035f),
             Finish::Wing);
    // The foil runs from 11 cm ahead of the edge to 12 cm behind it, just within the tops of the
    // side plates, which span 12 cm ahead to 13 cm behind.
    half.Add(Airfoil(0.23f, x).Moved(perch.edge + Vec3(0, Height, -0.11f)), Finish::Wing);
    return half;
}

Assembly Splitter(const Coachwork& car) {
    Assembly half;
    Dresser(car, half).Add(
        {.kind = Feature::Kind::Splitter, .size = Vec2(1), .slant = 0.04f, .depth = 0.12f, .coat = Finish::Wing});
    return half;
}

/// An open car's wing stands on struts from the rear axle, over and behind the driver's cage. `rise` runs from 0
/// for the lowest of its wings to 1 for the tallest.
Assembly StrutWing(const BodySpec& body, float rise) {
    constexpr float StrutX = 0.36f;  // m; clear of the cage and of the widest rear tyre
    // Needs a body with `open` set. The tallest wing is at least 0.35 m above the lowest, so the
    // three stay apart: a cabin 1.2 m high gives a lowest of 1.5 m, and a wingHeight of 1.7 m is
    // then raised to 1.85 m.
    const float lowest = body.cabin.height + 0.3f, tallest = std::max(body.open->wingHeight, lowest + 0.35f);
    const float height = std::lerp(lowest, tallest, rise), chord = 0.42f + 0.12f * rise;
    // The wing moves back as it gets taller, but never starts ahead of the cabin's end.
    const float z = body.rear.z, back = std::max(z + height * 0.22f, body.cabin.end);
    const Vec3 foot(StrutX, 0.46f, z - 0.05f), heel(StrutX, 0.42f, z + 0.25f);
    const Vec3 front(StrutX, height + 0.02f, back + chord * 0.23f), rear(StrutX, height + 0.07f, back + chord * 0.73f);
    Assembly half;
    // The last tube runs to the strut top on the other side, so once mirrored the pair forms a
    // cross brace.
    half.Add(Tube({foot, front}, 0.016f) + Tube({heel, rear}, 0.016f) + Tube({heel, front}, 0.01f) +
                 Tube({heel, rear * Vec3(-1, 1, 1)}, 0.007f),
             Surfaces::Chrome);
    // At 0.5 m or more a side, the foil reaches past the struts at 0.36 m.
    const float span = 0.5f + height * 0.13f;
    half.Add(Airfoil(chord, span).TurnedX(-9).Moved({0, height, back}), Finish::Wing);
    half.Add(Box({span, height + chord * 0.12f, back + chord * 0.55f}, {0.012f, height * 0.17f, chord * 1.25f}, 0.005f),
             Finish::Wing);
    return half;
}

Recipe WingRecipe(Fitter::Facing facing, std::function<Assembly(const Coachwork&)> half) {
    // The shapes handed in must be halves, since the mirror is applied here and not in them.
    return MeshRecipe(facing, {Finish::Wing, Finish::Solid},
                      [half](const Coachwork& car) { return half(car).Mirror(); });
}

Recipe Perched(Fitter::Facing facing, std::function<Assembly(const Perch&)> half) {
    return WingRecipe(facing, [half](const Coachwork& car) { return half(PerchOf(car.body)); });
}

Vec3 LightBarCentre(const BodySpec& body) { return {0, body.cabin.height + 0.08f, body.cabin.roofStart + 0.45f}; }

void AddBeacon(const Fitter& fitter, Object& bar, const std::string& side, float x, Color color) {
    // Makes two lenses in the same place, one lit and one dim, each under its own named anchor.
    // The dim one starts active and the lit one, which alone has a flare, starts hidden, so a
    // beacon is switched by swapping which is active.
    for (const bool isOn : {true, false}) {
        Object& beacon =
            fitter.AddAnchor(bar, side + (isOn ? "OnGO" : "OffGO"), LightBarCentre(fitter.body) + Vec3(x, 0, 0));
        const auto lens = [=] {
            Sculpture sculpture;
            sculpture.Add(Box({}, {0.5f, 0.085f, 0.22f}, 0.035f),
                          Surfaces::Glowing(Linear(color) * (isOn ? 1 : 0.3f), isOn ? 5 : 0));
            return sculpture;
        };
        beacon.Add<Renderer>(SculptedMesh("Beacon", lens, 0));
        if (isOn) beacon.Add<Flare>(color, 0.9f);
        beacon.SetActive(!isOn);
    }
}

void BuildPoliceKit(Fitter& fitter) {
    fitter.AddMeshes({Finish::Solid}, [](const Coachwork& car) {
        const Vec3 bar = LightBarCentre(car.body);
        Assembly half = PushBar(car);
        // The base box is centred at half its width, so it starts at the centre line and meets its
        // mirror image there.
        half.Add(Box(bar + Vec3(0.27f, -0.045f, 0), {0.54f, 0.025f, 0.22f}, 0.01f) +
                     Box(bar + Vec3(0.45f, -0.09f, 0), {0.05f, 0.08f, 0.16f}),
                 Surfaces::Satin);
        half.Add(Box(bar, {0.13f, 0.07f, 0.18f}, 0.01f), Surfaces::Aluminum);
        return half.Mirror();
    });
    Object& bar = fitter.root.AddChild("LightBar");
    // The beacons are made one by one rather than mirrored, as each side has its own name and
    // colour.
    AddBeacon(fitter, bar, "Left", 0.3f, Color::Hex(0xff1810));
    AddBeacon(fitter, bar, "Right", -0.3f, Color::Hex(0x1850ff));
}

}  // namespace

void ListWings(const BodySpec& body, Recipes& recipes) {
    if (body.open) {
        for (const int level : {0, 1, 2}) {
            recipes[fmt::format("Wing{}", level + 1)] =
                WingRecipe(Turned, [level](const Coachwork& car) { return StrutWing(car.body, level / 2.0f); });
        }
        return;
    }
    const auto pedestal = [](const Perch& perch) { return PedestalWing(perch, 0.13f, 0.27f, 0.1f); };
    recipes["Wing1"] = Perched(Turned, Ducktail);
    recipes["Wing2"] = Perched(Turned, pedestal);
    recipes["Wing3"] = Perched(Turned, [](const Perch& perch) { return DeckWing(perch, 0.45f, 0.09f); });
    const std::array premium = {
        Perched(Forward, [](const Perch& perch) { return PedestalWing(perch, 0.3f, 0.36f, 0.2f); }),
        Perched(Forward, [](const Perch& perch) { return DeckWing(perch, 0.75f, 0.22f); }),
        Perched(Forward, TowerWing)};
    for (int index = 0; index < body.premiumWings; ++index)
        recipes[fmt::format("Wing{}", FirstPremiumWing + index)] = premium.at(index);

    // From here on, entries set above are replaced for particular bodies, so these lines must
    // follow the common ones.
    if (body.id == Special::FastProMod) recipes["WingReal"] = premium[1];
    if (body.id == Special::Splitter || body.id == Special::Police) recipes["Wing1"] = WingRecipe(Turned, Splitter);
    if (body.id == Special::Police) recipes["Wing3"] = {Turned, BuildPoliceKit};
    if (body.id == Special::Splitter) {
        recipes["Wing3"] = WingRecipe(Turned, [pedestal](const Coachwork& car) {
            Assembly half = Splitter(car);
            // The pedestal is added as a half too, and mirrored together with the splitter by
            // WingRecipe.
            half.Add(pedestal(PerchOf(car.body)));
            return half;
        });
    }
    // Here the choice of wing picks the body model, and adds nothing to it.
    if (body.id == Special::BodyStyles)
        recipes["Wing1"] = recipes["Wing2"] = recipes["Wing3"] = {Turned, [](Fitter&) {}};
}

}  // namespace kestrune::Cars
