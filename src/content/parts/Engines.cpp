#include "content/parts/Engines.h"

#include "content/mesh/Solids.h"

namespace kestrune {
namespace {

const Vec3 HatMouth{0, 0.25f, 0.27f};

void AddInjectorHat(const Surface& finish, Sculpture& engine) {
    std::vector<Path> sections;
    for (int step = 0; step <= 8; ++step) {
        const float t = step / 8.0f, fullness = std::sqrt(std::max(1 - std::pow(t, 3.5f), 1e-4f));
        sections.push_back(
            Oval(HatMouth - Vec3(0, 0.035f * t * t, t / 2), Vec2(std::lerp(0.34f, 0.22f, t), 0.128f) * fullness, 3.5f));
    }
    engine.Add(Loft(sections) + Tube(sections.front(), 0.007f, {.capped = false}), finish);
    engine.Add(Box(HatMouth - Vec3(0, 0, 0.05f), {0.3f, 0.1f, 0.005f}), Surfaces::Void);
    engine.Add(Box({0, 0.16f, 0}, {0.17f, 0.05f, 0.34f}, 0.01f), Surfaces::Gunmetal);
}

void AddBlower(const Surface& hat, Sculpture& engine) {
    engine.Add(Box({0, 0.07f, 0}, {0.25f, 0.15f, 0.46f}, 0.06f), Surfaces::Aluminum);
    engine.Add(Box({0, 0.07f, -0.18f}, {0.27f, 0.164f, 0.014f}, 0.006f).Repeated(8, {0, 0, 0.051f}), Surfaces::Chrome);
    engine.Add(
        Cylinder({0, 0.07f, 0.23f}, {0, 0.07f, 0.34f}, 0.062f) + Cylinder({0, -0.3f, 0.23f}, {0, -0.3f, 0.34f}, 0.085f),
        Surfaces::Chrome);
    const Path belt = {{0.09f, -0.3f, 0.3f}, {0.068f, 0.07f, 0.3f}, {0.045f, 0.125f, 0.3f}, {0, 0.138f, 0.3f}};
    engine.Add(Tube(belt, 0.005f, {.sides = 4, .height = 7}).BothSides(), Surfaces::Rubber);
    AddInjectorHat(hat, engine);
}

void AddStacks(Sculpture& engine) {
    const Shape stack =
        Lathe({{0.03f, 0}, {0.03f, 0.24f}, {0.046f, 0.29f}, {0.028f, 0.25f}, {0, 0.2f}}, 12).TurnedX(-90);
    engine.Add(stack.Moved({0.075f, 0, -0.16f}).Repeated(4, {0, 0, 0.107f}).BothSides(), Surfaces::Chrome);
}

}  // namespace

Sculpture SculptLongBlock() {
    Sculpture bank;
    bank.Add(Box({0, 0.17f, 0}, {0.18f, 0.24f, 0.54f}, 0.02f), Surfaces::RedAnodized);
    bank.Add(Box({0, 0.32f, 0}, {0.156f, 0.09f, 0.52f}, 0.035f), Surfaces::Chrome);
    bank.Add(Cylinder({0, 0.36f, -0.18f}, {0, 0.38f, -0.18f}, 0.015f, 8).Repeated(4, {0, 0, 0.12f}),
             Surfaces::RedAnodized);
    Sculpture block = bank.Each([](const Shape& shape) {
        return shape.TurnedZ(-45).Moved({0, -0.25f, 0}).BothSides();
    });
    block.Add(Box({0, -0.22f, 0}, {0.32f, 0.36f, 0.54f}, 0.04f), Surfaces::RedAnodized);
    block.Add(Box({0, -0.44f, 0}, {0.24f, 0.12f, 0.48f}, 0.04f), Surfaces::Aluminum);
    return block;
}

Sculpture SculptInduction(Induction induction) {
    Sculpture engine;
    engine.Add(Box({0, -0.04f, 0}, {0.28f, 0.09f, 0.5f}, 0.02f), Surfaces::Aluminum);
    if (ThrottleShaft(induction)) {
        AddBlower(induction == Induction::Roots ? Surfaces::Chrome : Surfaces::Satin, engine);
    } else {
        AddStacks(engine);
    }
    return engine;
}

std::optional<Vec3> ThrottleShaft(Induction induction) {
    if (induction != Induction::Roots && induction != Induction::Screw) return {};
    return HatMouth - Vec3(0, 0, 0.012f);
}

Sculpture SculptThrottlePlates() {
    Sculpture plates;
    plates.Add(Cylinder({-0.103f, 0, -0.003f}, {-0.103f, 0, 0.003f}, 0.046f).Repeated(3, {0.103f, 0, 0}),
               Surfaces::RedAnodized);
    return plates;
}

}  // namespace kestrune
