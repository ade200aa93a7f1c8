#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace kestrune {

/// A smooth curve through (x, value) keys in rising x that never overshoots them, and is level beyond its ends.
struct Curve {
    std::vector<glm::vec2> keys;

    float operator()(float x) const;
};

/// 0 at `from` and 1 at `to`, easing in and out; `to` may be the smaller.
inline float Ease(float from, float to, float x) {
    const float t = glm::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

inline float Square(float x) { return x * x; }

}  // namespace kestrune
