/*
 * Blends, compares and converts positions, colours and rotations. Angles come in and go out as
 * degrees and become radians just around the trigonometry. Vectors too short to have a direction
 * become zero in Normalized, and LookRotation tests for that zero to handle its degenerate cases.
 */
#include "platform/scene/Math.h"

namespace kestrune {
namespace {

// Brings an atan2 result from -180..180 into 0..360: -90 becomes 270, while -0.00005 becomes 0.
float Wrapped(double radians) {
    const double degrees = glm::degrees(radians);
    // Rounding noise below zero would otherwise come out as 360.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negation are the same rotation; flipping one when the dot product is
    // negative makes the blend take the shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// The remainder is taken to the nearest multiple of 360, so from 350 to 10 the difference of -340
// becomes 20.
float AngleBetween(float from, float to) { return std::remainder(to - from, 360.f); }
// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + AngleBetween(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Quat AroundAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is where +z ends up, so this is the cosine of the pitch. It nears zero when
    // pointing straight up or down, where the yaw and roll formulas below lose their meaning.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = Wrapped(std::atan2(-m[2].y, level));
    // Pointing straight up or down, yaw and roll are one turn; call it yaw.
    if (level < 1e-6) return {pitch, Wrapped(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, Wrapped(std::atan2(m[2].x, m[2].z)), Wrapped(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward, their cross product gives no sideways axis. The world's x
    // axis, made perpendicular to z, stands in, or a horizontal perpendicular if z itself lies
    // close to x. Forward (0, 1, 0) thus gives x (1, 0, 0).
    if (x == Vec3()) x = std::abs(z.x) < 0.9f ? glm::normalize(Vec3(1, 0, 0) - z * z.x) : Normalized({-z.z, 0, z.x});
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3();
}

}  // namespace kestrune
