/*
 * Builds the running gear that shows when bodywork does not hide it: bare axles, and for an open
 * car its frame, front wing and fuel tank. AddChassis picks the parts from the spec and adds them
 * to the caller's assembly in drawing space. Most are drawn from the centre line, x = 0, out to
 * the driver's side. Airfoil makes the section that the plated wing uses.
 */
#include "content/cars/body/Chassis.h"

#include <numbers>

#include "content/cars/body/Measures.h"
#include "content/mesh/Solids.h"

namespace kestrune::Cars {
namespace {

void AddFrontAxle(const BodySpec& body, Assembly& half) {
    // The beam runs 9 cm below the hub and climbs to it near the wheel. The two thin rods meet at
    // a pivot 1 m behind the axle, just inside the shell.
    const float z = body.front.z, hub = body.front.track - 0.14f, y = FrontTyre, drop = y - 0.09f;
    const Vec3 pivot(body.width(z + 1) - 0.02f, drop + 0.02f, z + 1);
    half.Add(Tube({{0, drop, z}, {hub - 0.22f, drop, z}, {hub - 0.1f, y, z}, {hub, y, z}}, 0.024f, {.rounding = 1}) +
                 Tube({{hub - 0.1f, y + 0.03f, z}, pivot}, 0.011f) + Tube({{hub - 0.16f, drop, z}, pivot}, 0.011f) +
                 Tube({{0, drop + 0.03f, z + 0.14f}, {hub - 0.06f, y - 0.03f, z + 0.14f}}, 0.009f),
             Surfaces::Chrome);
}

void AddRearAxle(const BodySpec& body, Assembly& half) {
    const Vec3 centre(0, RearTyre, body.rear.z);
    half.Add(Cylinder(centre, centre + Vec3(body.rear.track - 0.2f, 0, 0), 0.055f, 10), Surfaces::Steel);
    half.Add(Ellipsoid(centre, {0.3f, 0.28f, 0.36f}, 12), Surfaces::Gunmetal);
}

/// Two tubes a side with a truss between them, from ahead of the front axle to behind the rear one.
void AddRails(const BodySpec& body, Assembly& half) {
    const float from = body.front.z - 0.15f, to = body.rear.z + 0.25f;
    // Rounding down keeps each bay at 0.4 m or longer: 3.1 m of rail gives 7 bays of about 0.44 m.
    // The rail must be at least 0.4 m long, since the count is a divisor below.
    const int bays = static_cast<int>((to - from) / 0.4f);
    Path upper, lower, truss;
    for (int bay = 0; bay <= bays; ++bay) {
        const float z = std::lerp(from, to, 1.0f * bay / bays);
        const bool covered = z > body.start && z < body.length;
        // Under the shell the rails stay well inside its width and their top 5 cm below the belt.
        // Beyond its ends they follow a plain taper, narrow at the front.
        const float x = covered ? std::min(body.width(z) * 0.55f, 0.25f) : std::min(0.25f, 0.12f + (z - from) * 0.12f);
        const float top = std::min(0.3f + (z - from) * 0.05f, 0.44f);
        upper.emplace_back(x, covered ? std::min(top, body.belt(z) - 0.05f) : top, z);
        lower.emplace_back(x, 0.2f, z);
        // Taking the lower and upper rail in turn makes the truss a zigzag.
        truss.push_back(bay % 2 ? upper.back() : lower.back());
    }
    half.Add(Tube(upper, 0.02f) + Tube(lower, 0.02f) + Tube({upper.back(), lower.back()}, 0.02f), Surfaces::Satin);
    for (size_t i = 0; i + 1 < truss.size(); ++i)
        half.Add(Tube({truss[i], truss[i + 1]}, 0.011f, {.sides = 5}), Surfaces::Satin);
    half.Add(Tube({upper.front(), upper.front() * Vec3(0, 1, 1)}, 0.02f), Surfaces::Satin);
}

void AddPlatedWing(Vec3 edge, float chord, float span, float plateHeight, Assembly& half) {
    // Turned before it is moved, while the leading edge is still at the origin, so the wing tilts
    // about that edge.
    half.Add(Airfoil(chord, span).TurnedX(-9).Moved(edge), Surfaces::Satin);
    half.Add(Box(edge + Vec3(span, chord * 0.12f, chord * 0.55f), {0.012f, plateHeight, chord * 1.25f}, 0.005f),
             Finish::Paint);
}

}  // namespace

Shape Airfoil(float chord, float span) {
    const int steps = Segments(16, 8);
    std::vector<Path> sections(2);
    for (int step = 0; step <= steps; ++step) {
        // One turn of the angle goes back along the upper skin and forward along the lower, with
        // points crowded at both edges. Halfway along a 0.3 m chord the skins lie at y = 0.0231
        // and -0.0021.
        const float angle = 2 * std::numbers::pi_v<float> * step / steps, t = 0.5f - 0.5f * std::cos(angle);
        const float y = chord * (std::sin(angle) * 0.06f * (1.2f - t) + 0.14f * t * t);
        sections[0].emplace_back(0, y, t * chord);
        sections[1].emplace_back(span, y, t * chord);
    }
    return Loft(sections);
}

void AddChassis(const BodySpec& body, Assembly& half) {
    if (body.front.exposed) AddFrontAxle(body, half);
    if (body.rear.exposed) AddRearAxle(body, half);
    // A closed body can still have bare axles, so those come before this test.
    if (!body.open) return;
    AddRails(body, half);
    if (const float span = body.open->frontWingSpan; span > 0) {
        AddPlatedWing({0, 0.18f, body.front.z - FrontTyre - 0.4f}, 0.3f, span, 0.11f, half);
        half.Add(Tube({{0.08f, 0.2f, body.front.z - 0.55f}, {0.1f, 0.22f, body.front.z}}, 0.015f), Surfaces::Satin);
    }
    if (body.open->tank) {
        const Vec3 centre(0, 0.44f, body.front.z + 0.05f);
        half.Add(Lathe({{0.13f, 0}, {0.13f, 0.2f}, {0.1f, 0.25f}, {0, 0.27f}}, 16).Aimed(centre, {1, 0, 0}),
                 Surfaces::Aluminum);
        half.Add(Cylinder(centre, centre + Vec3(0, 0.16f, 0), 0.035f), Surfaces::Chrome);
    }
}

}  // namespace kestrune::Cars
