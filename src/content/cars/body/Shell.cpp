/*
 * The skin of the lower body is lofted from cross sections placed from nose to tail. `Stations`
 * decides where they stand and how far each is drawn in, `SectionCorners` and `Spline` give the
 * outline there, and `SectionAt` shrinks, flares and pushes it into its final place. Each outline
 * has the same number of corners and so of points, which keeps point n of one section beside point
 * n of the next. Pods are separate closed bulges with a formula of their own.
 */
#include "content/cars/body/Shell.h"

#include <numbers>

#include "content/cars/body/Measures.h"
#include "content/mesh/Solids.h"

namespace kestrune::Cars {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float StationSpacing = 0.085f;  ///< m
constexpr float FlareReach = 0.26f;       ///< m from the arch

/// A section's place. Over the edge of an end it is drawn in by `inset`; across the end's face it shrinks by `scale`.
struct Station {
    float z, inset = 0, scale = 1;
};

/// From the middle of an end's face to where its edge meets the side. `z` is the distance from the end.
std::vector<Station> EndStations(const End& end) {
    std::vector<Station> stations;
    const int rings = Segments(8), steps = Segments(end.round > 0.09f ? 7 : 4, 2);
    // Scale 0 closes the face in its middle. Scale 1 is left to the first step of the next loop,
    // which has the same z and inset.
    for (int ring = 0; ring < rings; ++ring) stations.push_back({0, end.round, 1.0f * ring / rings});
    for (int step = 0; step < steps; ++step) {
        // A quarter circle from the face to the side. With `round` 0.1, the step at 45 degrees has
        // both z and inset at 0.1 * (1 - 0.707) = 0.029. The last point, at 90 degrees, is missing
        // because `Stations` starts the straight part there.
        const float angle = Pi / 2 * step / steps;
        stations.push_back({end.round * (1 - std::cos(angle)), end.round * (1 - std::sin(angle))});
    }
    return stations;
}

std::vector<Station> Stations(const BodySpec& body) {
    std::vector<Station> stations = EndStations(body.nose), tail = EndStations(body.tail);
    for (Station& station : stations) station.z += body.start;
    const float from = body.start + body.nose.round, to = body.length - body.tail.round;
    const int count = Segments(static_cast<int>((to - from) / StationSpacing));
    for (int step = 0; step <= count; ++step) stations.push_back({std::lerp(from, to, 1.0f * step / count)});
    // The tail's list runs from the face inwards, so it is taken from its back to keep z rising
    // along the body.
    for (; !tail.empty(); tail.pop_back()) {
        stations.push_back({body.length - tail.back().z, tail.back().inset, tail.back().scale});
    }
    return stations;
}

/// The corners that a section's spline follows, from the middle of the floor round to the middle of the top.
Outline SectionCorners(const BodySpec& body, float z) {
    const Section& section = body.section;
    const float w = body.width(z), floor = body.sill(z), belt = body.belt(z), top = ShoulderHeight(body, z);
    const float small = std::min(1.0f, w / 0.7f);  // a narrow shell has narrow details
    const float h = top - floor, tumble = section.tumble * small, tuck = section.tuck * small, crease = section.crease;
    const float shoulder = floor + h * section.shoulder, above = top - shoulder;
    const float crown = body.crown(z), fin = body.fin(z), edge = w - tumble, inner = std::min(w, edge * 1.12f);
    // The bulge grows behind the nose and is gone 0.3 behind the cowl.
    const float bulge =
        section.bulge * Ease(0.1f, 0.7f, z - body.start) * Ease(body.cabin.cowl + 0.3f, body.cabin.cowl - 0.1f, z);
    // The close pair of corners around the shoulder holds the crease sharp, as the spline only
    // passes near its corners. The last two are level, so the mirrored halves meet without a
    // ridge.
    return {{0, floor},
            {w - tuck - 0.12f * small, floor},
            {w - tuck, floor},
            {w - tuck * 0.8f, floor + h * 0.1f},
            {w - tuck * 0.5f - crease * 0.3f, std::lerp(floor, shoulder, 0.3f)},
            {w - tuck * 0.16f - crease, std::lerp(floor, shoulder, 0.6f)},
            {w - crease * 0.8f, shoulder - h * 0.1f},
            {w + crease * 0.2f, shoulder - h * 0.015f},
            {w + crease * 0.2f, shoulder + h * 0.015f},
            {w - tumble * 0.22f, shoulder + above * 0.48f + fin * 0.3f},
            {w - tumble * 0.6f, top - above * 0.12f + fin * 0.95f},
            {edge - 0.02f * small, top + 0.004f + fin * 1.15f},
            {edge - 0.12f * small, std::lerp(belt, top, 0.9f) + crown * 0.25f},
            {inner * 0.56f, std::lerp(belt, top, 0.15f) + crown * 0.6f},
            {inner * 0.42f, belt + crown * 0.78f},
            {inner * 0.36f, belt + crown * 0.84f + bulge},
            {inner * 0.18f, belt + crown + bulge},
            {0, belt + crown + bulge}};
}

/// The quadratic B-spline of `corners`, with both ends kept.
Outline Spline(const Outline& corners) {
    Outline points{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const bool seen = i > 2;  // the floor needs no smoothing
        const int steps = seen ? Segments(2, 1) : 1;
        const Vec2 from = (corners[i - 1] + corners[i]) / 2.0f, to = (corners[i] + corners[i + 1]) / 2.0f;
        for (int step = 0; step < steps; ++step) {
            // Samples lie in the middle of their steps, so neighbouring arcs never share a point.
            // With one step, the point is 3/4 of the corner and 1/8 of each neighbour.
            const float t = (step + 0.5f) / steps;
            points.push_back(glm::mix(glm::mix(from, corners[i], t), glm::mix(corners[i], to, t), t));
        }
    }
    points.push_back(corners.back());
    return points;
}

float Flare(const BodySpec& body, const Axle& axle, float radius, Vec3 point) {
    if (axle.pod || axle.exposed) return 0;
    // The wheel stands on the ground, so its centre is at the height of its radius. The arch is
    // 0.04 larger than the tyre; the flare is full there and fades out with distance.
    return body.section.flare *
           Ease(FlareReach, -0.02f, std::hypot(point.z - axle.z, point.y - radius) - radius - 0.04f);
}

Path SectionAt(const BodySpec& body, const Station& station) {
    const float z = station.z, w = body.width(z), floor = body.sill(z), top = body.belt(z) + body.crown(z);
    const float middle = (floor + top) / 2, half = (top - floor) / 2;
    const float nose = Ease(body.start + 1.1f, body.start, z), tail = Ease(body.length - 0.9f, body.length, z);
    Path section;
    for (const Vec2& corner : Spline(SectionCorners(body, z))) {
        // The inset becomes a factor, so the outline keeps its shape: an inset of 0.08 on a width
        // of 0.8 gives 0.9. The lower limit keeps a thin section from turning inside out when the
        // inset exceeds its size.
        Vec3 p(corner.x * std::max(1 - station.inset / w, 0.15f) * station.scale,
               middle + (corner.y - middle) * std::max(1 - station.inset / half, 0.15f) * station.scale, z);
        // Only the outer part of the section is flared, and this happens before the setback, while
        // z is still the distance along the body that the arch is measured by.
        p.x +=
            (Flare(body, body.front, FrontTyre, p) + Flare(body, body.rear, RearTyre, p)) * Ease(0.72f, 0.95f, p.x / w);
        const float across = p.x / w, up = std::min((p.y - middle) / half, 1.6f);
        // The whole shape of an end is pushed in at its face and fades out along the body, so the
        // side stays smooth. `up` can pass 1, because shoulders and fins rise above the `top` used
        // here.
        p.z += nose * Setback(body.nose, across, up) - tail * Setback(body.tail, across, up);
        section.push_back(p);
    }
    return section;
}

}  // namespace

Shape LoftShell(const BodySpec& body) {
    std::vector<Path> sections;
    for (const Station& station : Stations(body)) sections.push_back(SectionAt(body, station));
    return Loft(sections);
}

// The axle must have a pod. Unlike the shell, this is a whole fender with an outer and an inner
// side.
Shape LoftPod(const BodySpec& body, const Axle& axle) {
    const Pod& pod = *axle.pod;
    const float floor = body.sill((body.front.z + body.rear.z) / 2) + 0.02f, outer = axle.track + 0.05f;
    const int count = Segments(30), sides = Segments(20, 8);
    std::vector<Path> sections(count + 1);
    for (int step = 0; step <= count; ++step) {
        // The cosine crowds the sections towards both tips, where the height changes fastest.
        const float t = -std::cos(Pi * step / count), reach = t < 0 ? pod.ahead : pod.behind;
        // A short pod hugs the wheel; a long one runs out like a drop of water.
        const float bluntness = std::lerp(2.5f, 1.9f, Ease(0.55f, 1.0f, reach));
        const float fullness = std::max(1 - std::pow(std::abs(t), bluntness), 0.0f);
        // At t 0.9, a pod with a reach of up to 0.55 still has 54% of its height, one with a reach
        // of 1.2 or more only 18%.
        const float height = (pod.height - floor) * std::pow(fullness, std::lerp(0.42f, 1.0f, Ease(0.6f, 1.2f, reach)));
        // The small floor leaves the tips about 6% of the width, so they end in a short edge
        // instead of a point.
        const float half = pod.width / 2 * std::pow(std::max(1 - std::pow(std::abs(t), 5.0f), 1e-4f), 0.3f);
        for (int side = 0; side <= sides; ++side) {
            const float angle = Pi * side / sides, run = std::cos(angle), rise = std::abs(std::sin(angle));
            sections[step].emplace_back(
                outer - pod.width / 2 + half * std::copysign(std::pow(std::abs(run), 0.55f), run),
                floor + height * std::pow(rise, 0.55f), axle.z + t * reach);
        }
    }
    return Loft(sections);
}

}  // namespace kestrune::Cars
