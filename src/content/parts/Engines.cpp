/*
 * Models a V8 and its induction systems from simple solids, each added to a Sculpture with its own
 * surface. SculptInduction lays down the manifold and then picks the helpers for one kind of
 * induction; most of these build on AddPlenum, AddCarburetor or AtEveryPort. Turbos and
 * centrifugal superchargers share Compressor, which AddCompressor places and pipes to the plenum.
 * Parts are made to run into one another, so open tube ends stay hidden, and dark pieces stand
 * slightly proud of their surroundings to look like openings.
 */
#include "content/parts/Engines.h"

#include "content/mesh/Detail.h"
#include "content/mesh/Solids.h"

namespace kestrune {
namespace {

// Both the hat and ThrottleShaft start from this point, so moving it keeps the throttle plates in
// the mouth.
const Vec3 HatMouth{0, 0.25f, 0.27f};

void AddInjectorHat(const Surface& finish, Sculpture& engine) {
    std::vector<Path> sections;
    for (int step = 0; step <= 8; ++step) {
        // Shrinks the sections towards the rear to close the hat. Halfway the factor is still
        // about 0.95, but at t = 1 it is 0.01: the floor of 1e-4 keeps the last section from
        // collapsing into a single point.
        const float t = step / 8.0f, fullness = std::sqrt(std::max(1 - std::pow(t, 3.5f), 1e-4f));
        sections.push_back(
            Oval(HatMouth - Vec3(0, 0.035f * t * t, t / 2), Vec2(std::lerp(0.34f, 0.22f, t), 0.128f) * fullness, 3.5f));
    }
    engine.Add(Loft(sections) + Tube(sections.front(), 0.007f, {.capped = false}), finish);
    // A dark panel 5 cm inside the mouth hides the hollow shell. The throttle plates sit only 1.2
    // cm inside, so they show in front of it.
    engine.Add(Box(HatMouth - Vec3(0, 0, 0.05f), {0.3f, 0.1f, 0.005f}), Surfaces::Void);
    engine.Add(Box({0, 0.16f, 0}, {0.17f, 0.05f, 0.34f}, 0.01f), Surfaces::Gunmetal);
}

/// A Roots blower has a ribbed case under a polished hat; a screw blower has twin barrels under a carbon one.
void AddBlower(bool isScrew, Sculpture& engine) {
    if (isScrew) {
        engine.Add(Cylinder({0.062f, 0.07f, -0.27f}, {0.062f, 0.07f, 0.23f}, 0.088f).BothSides(), Surfaces::Gunmetal);
        engine.Add(
            Cylinder({0.062f, 0.07f, -0.22f}, {0.062f, 0.07f, -0.2f}, 0.096f).Repeated(3, {0, 0, 0.19f}).BothSides(),
            Surfaces::Gold);
    } else {
        engine.Add(Box({0, 0.07f, 0}, {0.25f, 0.15f, 0.46f}, 0.06f), Surfaces::Aluminum);
        // Eight ribs from z = -0.18 to 0.177, standing 1 cm out of the case at each side and 7 mm
        // above it.
        engine.Add(Box({0, 0.07f, -0.18f}, {0.27f, 0.164f, 0.014f}, 0.006f).Repeated(8, {0, 0, 0.051f}),
                   Surfaces::Chrome);
    }
    engine.Add(
        Cylinder({0, 0.07f, 0.23f}, {0, 0.07f, 0.34f}, 0.062f) + Cylinder({0, -0.3f, 0.23f}, {0, -0.3f, 0.34f}, 0.085f),
        Surfaces::Chrome);
    // Half of the belt, from the side of the lower pulley to the centre line, where its mirror
    // image joins it. The top lies at 0.138, just over the upper pulley's 0.07 + 0.062 = 0.132.
    const Path belt = {{0.09f, -0.3f, 0.3f}, {0.068f, 0.07f, 0.3f}, {0.045f, 0.125f, 0.3f}, {0, 0.138f, 0.3f}};
    engine.Add(Tube(belt, 0.005f, {.sides = 4, .height = 7}).BothSides(), Surfaces::Rubber);
    AddInjectorHat(isScrew ? Surfaces::Satin : Surfaces::Chrome, engine);
}

/// A shape at each of the eight intake ports, given at the rearmost on the +x side.
Shape AtEveryPort(const Shape& shape) { return shape.Moved({0, 0, -0.16f}).Repeated(4, {0, 0, 0.107f}).BothSides(); }

Shape Trumpet(float length) {
    // The walk goes up the outside, over the lip and back down inside to the axis, so the mouth
    // looks hollow but has a bottom 0.09 below the lip. `length` must therefore exceed 0.09.
    return Lathe({{0.03f, 0}, {0.03f, length - 0.05f}, {0.046f, length}, {0.028f, length - 0.04f}, {0, length - 0.09f}},
                 12);
}

void AddCarburetor(Vec3 base, Sculpture& engine) {
    engine.Add(Box(base + Vec3(0, 0.04f, 0), {0.12f, 0.08f, 0.1f}, 0.012f) +
                   Box(base + Vec3(0, 0.045f, -0.07f), {0.1f, 0.06f, 0.045f}, 0.012f).Repeated(2, {0, 0, 0.14f}),
               Surfaces::Gold);
    engine.Add(Cylinder(base + Vec3(0, 0.08f, 0), base + Vec3(0, 0.105f, 0), 0.058f), Surfaces::Chrome);
    // Ends 2 mm above the chrome ring, otherwise the ring's closed top would cover it.
    engine.Add(Cylinder(base + Vec3(0, 0.1f, 0), base + Vec3(0, 0.107f, 0), 0.046f), Surfaces::Void);
    const Path feed = {base + Vec3(0.05f, 0.05f, 0.07f), base + Vec3(0.1f, 0.04f, 0.07f),
                       base + Vec3(0.1f, 0.04f, -0.07f), base + Vec3(0.05f, 0.05f, -0.07f)};
    engine.Add(Tube(feed, 0.007f, {.rounding = 1, .sides = 6}), Surfaces::BlueAnodized);
}

void AddAirCleaner(float y, Sculpture& engine) {
    engine.Add(Cylinder({0, y, 0}, {0, y + 0.05f, 0}, 0.14f, 24), Surfaces::Dull(0xb02020));
    const Shape lid = Lathe({{0, 0}, {0.15f, 0}, {0.148f, 0.01f}, {0.09f, 0.022f}, {0, 0.026f}}).TurnedX(-90);
    engine.Add(lid.Moved({0, y + 0.05f, 0}), Surfaces::Chrome);
}

/// Runners that gather under one carburettor.
void AddSpider(Sculpture& engine) {
    for (const float z : {-0.19f, -0.065f, 0.065f, 0.19f}) {
        // Each runner closes in on the middle as it rises: one that starts at z = 0.19 passes
        // 0.133 and ends at 0.038, inside the box added below.
        const Path runner = {{0.13f, -0.02f, z}, {0.09f, 0.04f, z * 0.7f}, {0.02f, 0.06f, z * 0.2f}};
        engine.Add(Tube(runner, 0.028f, {.rounding = 1}).BothSides(), Surfaces::Aluminum);
    }
    engine.Add(Box({0, 0.05f, 0}, {0.13f, 0.09f, 0.13f}, 0.015f), Surfaces::Aluminum);
    AddCarburetor({0, 0.095f, 0}, engine);
}

void AddPlenum(const Surface& finish, Sculpture& engine) {
    // The uncapped ends are out of sight, the lower ones in the manifold and the upper ones in the
    // plenum box.
    engine.Add(AtEveryPort(Tube({{0.11f, -0.01f, 0}, {0.05f, 0.13f, 0}}, 0.03f, {.capped = false})), finish);
    engine.Add(Box({0, 0.15f, 0}, {0.18f, 0.08f, 0.44f}, 0.03f), finish);
}

void AddInjection(const Surface& finish, float bore, Sculpture& engine) {
    AddPlenum(finish, engine);
    engine.Add(Tube({{0.14f, 0.06f, -0.22f}, {0.14f, 0.06f, 0.22f}}, 0.013f).BothSides(), Surfaces::RedAnodized);
    // The trumpet's pipe has a radius of 0.03, so this scale makes it `bore`. A bore of 0.04
    // widens the lip from 0.046 to about 0.061, while the length stays 0.12.
    engine.Add(Trumpet(0.12f).Scaled({bore / 0.03f, bore / 0.03f, 1}).Moved({0, 0.15f, 0.22f}), Surfaces::Chrome);
    // Fills the trumpet from its bottom at z = 0.25 to just past the narrowest point of its
    // throat, whose radius is about 0.93 of the bore.
    engine.Add(Cylinder({0, 0.15f, 0.25f}, {0, 0.15f, 0.303f}, bore * 0.92f), Surfaces::Void);
}

/// With the pipe from its outlet to the plenum.
void AddCompressor(const Sculpture& compressor, Vec3 place, float scale, Sculpture& engine) {
    engine.Add(compressor, glm::scale(glm::translate(Mat4(1), place), Vec3(scale)));
    // The offset matches the end of the Volute in Compressor, a little below its rim so that the
    // pipe starts inside it. Change both together.
    const Vec3 outlet = place + Vec3(0.087f, 0.11f, 0) * scale;
    // Rises from the outlet, crosses to the centre line and runs back to z = 0.2, which is inside
    // the plenum, whose front is at 0.22.
    const Path pipe = {outlet, {outlet.x, 0.17f, outlet.z}, {0, 0.15f, 0.33f}, {0, 0.15f, 0.2f}};
    engine.Add(Tube(pipe, 0.04f * scale, {.rounding = 2, .sides = 10}), Surfaces::Chrome);
}

/// A snail shell about z, whose outlet points up.
Shape Volute(float radius, float thickness) {
    const int steps = Segments(20, 8);
    Path spiral;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps, angle = glm::radians(360 * t);
        // The distance from the axis grows from 0.7 to 1.0 of the radius over one turn. For a
        // radius of 0.095 that is from 0.0665 to 0.095, so the end passes outside the start.
        spiral.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * radius * std::lerp(0.7f, 1.0f, t));
    }
    spiral.emplace_back(radius, radius * 1.4f, 0);
    return Tube(spiral, thickness / 2, {.sides = 12}).Moved({-radius * 0.08f, 0, 0});
}

/// The cold side of a turbo or a centrifugal supercharger, breathing from +z.
Sculpture Compressor(const Surface& finish) {
    Sculpture compressor;
    compressor.Add(Volute(0.095f, 0.075f), finish);
    compressor.Add(Lathe({{0.075f, 0}, {0.062f, 0.05f}, {0.068f, 0.095f}, {0.058f, 0.095f}, {0.052f, 0.045f}}),
                   Surfaces::Chrome);
    // Sits 1 mm in front of the inlet's inner edge and is slightly wider than it, so no gap shows
    // around the disc.
    compressor.Add(Lathe({{0.055f, 0.046f}, {0, 0.046f}}), Surfaces::Void);
    // One blade, clear of the axis and set at 40 degrees, which AroundZ turns into a wheel when
    // fine detail is wanted. At other times the dark disc alone fills the inlet.
    const Shape vane = Box({0, 0.028f, 0}, {0.003f, 0.048f, 0.02f}).TurnedY(40).Moved({0, 0, 0.06f});
    if (WantsFineDetail())
        compressor.Add(vane.AroundZ(9) + Ellipsoid({0, 0, 0.065f}, Vec3(0.026f), 8), Surfaces::Aluminum);
    return compressor;
}

}  // namespace

Sculpture SculptTurbo() {
    Sculpture turbo = Compressor(Surfaces::Aluminum);
    turbo.Add(Cylinder({0, 0, -0.18f}, {}, 0.045f), Surfaces::Steel);
    // The hot side is the same shell turned half round, so its outlet points down.
    turbo.Add(Volute(0.08f, 0.07f).TurnedZ(180).Moved({0, 0, -0.12f}), {{0.2f, 0.1f, 0.06f}, 0.6f, 0.6f});
    return turbo;
}

Sculpture SculptCentrifugal() {
    Sculpture charger = Compressor(Surfaces::Chrome);
    charger.Add(Box({0, -0.03f, -0.075f}, {0.2f, 0.26f, 0.075f}, 0.035f), Surfaces::BlueAnodized);
    charger.Add(Cylinder({0, -0.07f, -0.16f}, {0, -0.07f, -0.11f}, 0.06f), Surfaces::RedAnodized);
    return charger;
}

Sculpture SculptLongBlock() {
    Sculpture bank;
    bank.Add(Box({0, 0.17f, 0}, {0.18f, 0.24f, 0.54f}, 0.02f), Surfaces::RedAnodized);
    bank.Add(Box({0, 0.32f, 0}, {0.156f, 0.09f, 0.52f}, 0.035f), Surfaces::Chrome);
    bank.Add(Cylinder({0, 0.36f, -0.18f}, {0, 0.38f, -0.18f}, 0.015f, 8).Repeated(4, {0, 0, 0.12f}),
             Surfaces::RedAnodized);
    // The bank is built upright, then leaned 45 degrees towards +x, lowered and mirrored, which
    // gives a 90 degree V. Mirroring has to come last, or both banks would lean the same way.
    Sculpture block = bank.Each([](const Shape& shape) {
        return shape.TurnedZ(-45).Moved({0, -0.25f, 0}).BothSides();
    });
    block.Add(Box({0, -0.22f, 0}, {0.32f, 0.36f, 0.54f}, 0.04f), Surfaces::RedAnodized);
    block.Add(Box({0, -0.44f, 0}, {0.24f, 0.12f, 0.48f}, 0.04f), Surfaces::Aluminum);
    block.Add(Cylinder({0, -0.32f, 0.27f}, {0, -0.32f, 0.295f}, 0.08f) +
                  Cylinder({0, -0.14f, 0.27f}, {0, -0.14f, 0.29f}, 0.055f),
              Surfaces::Aluminum);
    return block;
}

Sculpture SculptInduction(Induction induction) {
    Sculpture engine;
    engine.Add(Box({0, -0.04f, 0}, {0.28f, 0.09f, 0.5f}, 0.02f), Surfaces::Aluminum);
    switch (induction) {
        using enum Induction;
        case DualPlane:
            AddCarburetor({}, engine);
            AddAirCleaner(0.1f, engine);
            break;
        case SinglePlane: AddSpider(engine); break;
        case TunnelRam:
            AddPlenum(Surfaces::Aluminum, engine);
            // 0.19 is the top of the plenum, 0.15 plus half of its height of 0.08.
            for (const float z : {-0.11f, 0.11f}) AddCarburetor({0, 0.19f, z}, engine);
            break;
        case Stacks:
            engine.Add(AtEveryPort(Trumpet(0.29f).TurnedX(-90).Moved({0.075f, 0, 0})), Surfaces::Chrome);
            break;
        case SideDraft:
            engine.Add(AtEveryPort(Tube({{0.06f, 0, 0}, {0.05f, 0.1f, 0}, {0.11f, 0.13f, 0}}, 0.03f, {.rounding = 1})),
                       Surfaces::BlueAnodized);
            // Starts a little before the runner's end and points nearly the same way, so the joint
            // is covered.
            engine.Add(AtEveryPort(Trumpet(0.14f).Aimed({0.1f, 0.125f, 0}, {1, 0.45f, 0})), Surfaces::Chrome);
            break;
        case Injection: AddInjection(Surfaces::Aluminum, 0.04f, engine); break;
        case BoostedInjection: AddInjection(Surfaces::Satin, 0.055f, engine); break;
        case Roots:
        case Screw: AddBlower(induction == Screw, engine); break;
        case SingleTurbo:
            AddPlenum(Surfaces::Satin, engine);
            AddCompressor(SculptTurbo(), {0, -0.13f, 0.5f}, 1.3f, engine);
            break;
        case TwinTurbos: {
            // Kept apart from the engine so that only the turbo and its pipe are mirrored. Both
            // pipes end at x = 0, where they meet.
            Sculpture turbo;
            AddCompressor(SculptTurbo(), {0.19f, -0.08f, 0.47f}, 1, turbo);
            engine.Add(turbo.Each(&Shape::BothSides));
            AddPlenum(Surfaces::Satin, engine);
            break;
        }
        case Centrifugal:
            AddPlenum(Surfaces::Aluminum, engine);
            AddCompressor(SculptCentrifugal(), {0, -0.2f, 0.46f}, 1.3f, engine);
            break;
    }
    return engine;
}

std::optional<Vec3> ThrottleShaft(Induction induction) {
    if (induction != Induction::Roots && induction != Induction::Screw) return {};
    // Empty for inductions without a hat, so callers must check before using the point.
    return HatMouth - Vec3(0, 0, 0.012f);
}

Sculpture SculptThrottlePlates() {
    Sculpture plates;
    // Three discs 0.103 apart with a radius of 0.046 leave gaps of 11 mm and span 0.298, within
    // the mouth's width of 0.34.
    plates.Add(Cylinder({-0.103f, 0, -0.003f}, {-0.103f, 0, 0.003f}, 0.046f).Repeated(3, {0.103f, 0, 0}),
               Surfaces::RedAnodized);
    return plates;
}

}  // namespace kestrune
