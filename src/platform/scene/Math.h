#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. Vectors start as zero, rotations as identity.
namespace kestrune {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< constructed as (w, x, y, z)
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Components are 0..1, in sRGB, with straight alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    static constexpr Color Grey(float level) { return {level, level, level}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Clear{0, 0, 0, 0}, Grey = Color::Grey(0.5f);
inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Yellow{1, 1, 0};
}  // namespace Colors

/// A negative width or height extends to the left or upwards, and mirrors what is drawn in it.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect Normalized() const {
        return {std::min(x, x + width), std::min(y, y + height), std::max(width, -width), std::max(height, -height)};
    }
    constexpr Rect Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        const Rect r = Normalized();
        return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Pose {
    Vec3 position;
    Quat rotation;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Every blend clamps t to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// The shortest turn from one angle to another, -180..180.
float AngleBetween(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler({x, y, z}); }

/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);

/// The rotation whose +z is `forward`; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

}  // namespace kestrune
