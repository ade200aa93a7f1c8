/*
 * Derives the places that the body's builders share from the curves and numbers of a `BodySpec`.
 * The functions are pure and build on one another: the top starts from the shoulder, the hood from
 * the top, and the paint projection from the door and the cabin's base. A change to one therefore
 * moves the parts that are fitted by it elsewhere, such as windows, tub and accessories.
 */
#include "content/cars/body/Measures.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kestrune::Cars {
namespace {

constexpr float HumpLength = 1.0f;  ///< m to either side of the axle
constexpr float BeltV = 0.6f;

}  // namespace

Mat4 DrawingToCar(const BodySpec& body) {
    const Mat4 turned = glm::scale(Mat4(1), Vec3(-1, 1, -1) * CarScale);
    // The shift applies to a point first, still in drawing units, and the turn and scale after it.
    // With axles at 1 and 4, the front one goes to -1.5 and then to 1.5 * `CarScale`. Flipping
    // both x and z is a half turn, so the mesh is not mirrored.
    return glm::translate(turned, {0, 0, -(body.front.z + body.rear.z) / 2});
}

float ShoulderHeight(const BodySpec& body, float z) {
    const auto over = [&](const Axle& axle) { return axle.hump * Ease(HumpLength, 0, std::abs(z - axle.z)); };
    return body.belt(z) + over(body.front) + over(body.rear);
}

float TopHeight(const BodySpec& body, float x, float z) {
    const float across = std::min(std::abs(x) / std::max(body.width(z) - body.section.tumble, 0.05f), 1.0f);
    // The humps stay out of the inner 45% of the width and are complete at 90%.
    const float edge = std::lerp(body.belt(z), ShoulderHeight(body, z), Ease(0.45f, 0.9f, across));
    return edge + body.crown(z) * (1 - across * across);
}

float OuterWidth(const BodySpec& body, float z) {
    float width = body.width(z);
    for (const Axle* axle : {&body.front, &body.rear}) {
        if (axle->pod && z > axle->z - axle->pod->ahead && z < axle->z + axle->pod->behind * 0.6f) {
            width = std::max(width, axle->track + 0.04f);
        }
    }
    return width;
}

float Setback(const End& end, float across, float up) {
    const float out = std::abs(across);
    // The 0.06 rounds off the tip of a pointed end: at `out` 0.08 the term is 0.1 - 0.06 = 0.04,
    // and in the middle it is 0. The rake has a sign, so it moves the lower half the other way.
    return end.sweep * out * out + end.point * (std::hypot(out, 0.06f) - 0.06f) + end.rake * up +
           end.round * 0.35f * up * up + end.peak * Ease(0.78f, 0.5f, out);
}

Vec3 TailPoint(const BodySpec& body, float fraction) {
    const float z = body.length;
    return {0, std::lerp(body.sill(z), body.belt(z), fraction), z - Setback(body.tail, 0, fraction * 2 - 1)};
}

float CabinBaseWidth(const BodySpec& body, float z) {
    const Cabin& cabin = body.cabin;
    // The tumble shrinks on a narrow body just as in `SectionCorners`; the two must agree for the
    // cabin to stand inside the shell's top edge.
    return body.width(z) - body.section.tumble * std::min(1.0f, body.width(z) / 0.7f) - 0.035f -
           cabin.taper * Ease(cabin.roofEnd - 0.1f, cabin.end, z);
}

float WindowTop(const Cabin& cabin) { return cabin.height - cabin.dome - 0.03f; }

Vec2 DoorSpan(const BodySpec& body) {
    const Cabin& cabin = body.cabin;
    const float front = std::max(cabin.cowl + cabin.bow + 0.02f, body.front.z + FrontTyre + 0.13f);
    const float post = cabin.pillars.empty() ? cabin.roofEnd + cabin.glassEnd.x
                                             : std::lerp(cabin.roofStart, cabin.roofEnd, cabin.pillars.front());
    // The least length of 0.6 overrides the three limits, the rear tyre's included.
    return {front, std::max(front + 0.6f, std::min({post + 0.04f, front + 1.3f, body.rear.z - RearTyre - 0.12f}))};
}

Vec3 DriverHead(const BodySpec& body) {
    const Cabin& cabin = body.cabin;
    const float z = std::min(cabin.roofStart + 0.52f, cabin.roofEnd - 0.3f);
    return {body.open ? 0 : cabin.width * 0.52f, std::min(cabin.height - 0.2f, body.belt(z) + 0.3f), z};
}

float HoodStart(const BodySpec& body) { return body.start + 0.07f + body.nose.round + Setback(body.nose, 0, 1); }

Vec3 HoodCentre(const BodySpec& body) {
    // A hood longer than 1 m has its point 0.5 ahead of the cowl, a shorter one at its middle.
    const float z = std::max(body.cabin.cowl - 0.5f, (HoodStart(body) + body.cabin.cowl) / 2);
    return {0, TopHeight(body, 0, z) + body.section.bulge, z};
}

Sculpture::Projection PaintProjection(const BodySpec& body) {
    const Vec2 door = DoorSpan(body);
    const float middle = body.open ? (body.start + body.length) / 2 : (door.x + door.y) / 2;
    const Curve along{{{body.start, 0.001f}, {middle, 0.5f}, {body.length, 0.997f}}};
    const float rocker = body.sill(middle), topWidth = CabinBaseWidth(body, middle) + 0.03f;
    // `body` is held by reference and must outlive the projection; the other values are copies.
    return [&body, along, rocker, topWidth](const SurfacePoint& point) {
        const auto [x, y, z] = std::array{point.position.x, point.position.y, point.position.z};
        const float belt = body.belt(z), up = glm::clamp((y - rocker) / (belt - rocker), 0.0f, 1.0f);
        // The second factor is 0 on the side below the belt, so only the top is carried on towards
        // 1. Halfway in from the edge, V is 0.6 + 0.4 * 0.5 = 0.8.
        const float inward = std::max(1 - std::abs(x) / topWidth, 0.0f) * Ease(belt - 0.09f, belt - 0.02f, y);
        return Vec2(along(z), BeltV * up + (1 - BeltV) * inward);
    };
}

}  // namespace kestrune::Cars
