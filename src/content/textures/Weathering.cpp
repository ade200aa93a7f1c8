/*
 * Ages a picture one pixel at a time: it thins the design, then lays dust, primer, stain and rust
 * over it, each on top of the last. The same few noise values steer several coats, so chips,
 * streaks and rust fall together. A pixel depends only on its place, its design and the settings,
 * so the same input gives the same picture.
 */
#include "content/textures/Weathering.h"

namespace kestrune {
namespace {

constexpr float BeltV = 0.6f;
// Scaling by this before sampling keeps the blots round, although the picture is four times as
// wide as it is high.
const Vec2 Metres{4.8f, 1.2f};  ///< that the picture covers on a typical car
constexpr float AxleUs[] = {0.19f, 0.77f};
constexpr float ArchRadius = 0.42f, AxleHeight = 0.15f;  ///< metres, the height from the rocker

constexpr Color Dust = Color::Hex(0x8f8a7e), Primer = Color::Hex(0x8b8f92), Stain = Color::Hex(0x8a4f26),
                FreshRust = Color::Hex(0xa85a24), OldRust = Color::Hex(0x4a2616);

float Hash(int x, int y, unsigned seed) {
    unsigned bits = x * 0x9e3779b1u + y * 0x85ebca77u + seed * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// Smooth noise in 0..1, about one blot to a unit. `at` must not be negative.
float Blots(Vec2 at, unsigned seed) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const Vec2 within = at - Vec2(x, y), share = within * within * (3.f - 2.f * within);
    return glm::mix(glm::mix(Hash(x, y, seed), Hash(x + 1, y, seed), share.x),
                    glm::mix(Hash(x, y + 1, seed), Hash(x + 1, y + 1, seed), share.x), share.y);
}

/// 0..1: water sits along the rockers, round the arches and on the flat tops.
float Exposure(Vec2 uv) {
    float exposure = std::max(1 - uv.y / 0.2f, 0.65f * glm::smoothstep(BeltV, BeltV + 0.15f, uv.y));
    for (const float axle : AxleUs) {
        // Negative inside the arch, which the final clamp brings back to 1; 7 cm outside the edge
        // the exposure is 0.5.
        const float fromArch = glm::length((uv - Vec2(axle, 0)) * Metres - Vec2(0, AxleHeight)) - ArchRadius;
        exposure = std::max(exposure, 1 - fromArch / 0.14f);
    }
    return Clamp01(exposure);
}

}  // namespace

Image Weathered(Image layer, const Weathering& weathering) {
    // Leaves room for the offsets up to 5 below, so cars with neighbouring seeds share no noise.
    const unsigned seed = weathering.seed * 16;
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            const Vec2 uv = Vec2(x, y) / Vec2(layer.Width(), layer.Height()), at = uv * Metres;
            const float broad = Blots(at * 3.1f, seed), middling = Blots(at * 11.f, seed + 1);
            const float fine = 0.6f * Blots(at * 37.f, seed + 2) + 0.4f * Blots(at * 110.f, seed + 3);
            // On the flanks, streaks about 3 cm wide and 40 cm tall.
            const float runs = uv.y < BeltV ? Blots(at * Vec2(34, 2.5f), seed + 4) : middling;
            // The noise weights add up to 1. At a rust of 0.5, noise must pass 0.66 where the car
            // is sheltered, but only 0.42 where exposure is full.
            const float decay = 0.42f * broad + 0.3f * middling + 0.28f * fine + 0.24f * Exposure(uv) +
                                0.2f * weathering.rust - 0.76f;  // rust breaks through above 0
            const float repair =
                0.85f * Blots(at * 1.7f, seed + 5) + 0.15f * middling + 0.3f * weathering.primer - 0.88f;
            const auto coat = [&](Color color, float cover) { layer.Blend(x, y, color.WithAlpha(cover)); };

            const Color design = layer.Get(x, y);
            layer.Set(x, y, design.WithAlpha(design.a * glm::smoothstep(0.12f, 0.4f, 0.7f * fine + 0.3f * runs)));
            coat(Dust, 0.05f + 0.16f * broad * runs);
            // Without this check patches would show even at a primer of 0, since `repair` can
            // still reach 0.12.
            if (weathering.primer > 0) coat(Primer, 0.85f * glm::smoothstep(0.f, 0.07f, repair));
            // Stain starts at a decay of -0.15, well before rust, and so leaves a halo round each
            // spot.
            coat(Stain, (0.35f + 0.45f * runs) * glm::smoothstep(-0.15f, 0.02f, decay));
            coat(Lerp(FreshRust, OldRust, decay * 5 + (fine - 0.4f) * 1.3f), glm::smoothstep(-0.01f, 0.02f, decay));
        }
    }
    return layer;
}

}  // namespace kestrune
