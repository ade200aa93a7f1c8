/*
 * Evaluates the curve as a cubic between neighbouring keys; it needs at least one key, and no two
 * keys with the same x.
 */
#include "content/mesh/Curve.h"

namespace kestrune {

float Curve::operator()(float x) const {
    if (x <= keys.front().x) return keys.front().y;
    if (x >= keys.back().x) return keys.back().y;
    const auto slopeAfter = [&](size_t key) {
        return (keys[key + 1].y - keys[key].y) / (keys[key + 1].x - keys[key].x);
    };
    const auto slopeAt = [&](size_t key) {
        if (key == 0 || key + 1 == keys.size()) return slopeAfter(key == 0 ? 0 : key - 1);
        const float before = slopeAfter(key - 1), after = slopeAfter(key);
        // Slopes of opposite sign give a level key, and others their harmonic mean, which favours
        // the gentler: 1 and 3 give 1.5. This prevents overshoot.
        return before * after <= 0 ? 0 : 2 * before * after / (before + after);
    };
    size_t key = 0;
    while (x > keys[key + 1].x) ++key;
    const float span = keys[key + 1].x - keys[key].x, t = (x - keys[key].x) / span;
    return glm::mix(keys[key].y, keys[key + 1].y, Ease(0, 1, t)) +
           span * t * (1 - t) * ((1 - t) * slopeAt(key) - t * slopeAt(key + 1));
}

}  // namespace kestrune
