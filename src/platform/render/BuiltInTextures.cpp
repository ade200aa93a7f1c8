/*
 * Computes small textures from formulas and a seeded random generator. Each accessor keeps its
 * texture in a function static, so it is made on the first call and shared afterwards. White wraps
 * a finished image, while the others hand the texture a function that paints one. Puff also reads
 * the pixels of Noise for its billows.
 */
#include "platform/render/BuiltInTextures.h"

#include <random>

namespace kestrune::BuiltInTextures {
namespace {

constexpr int NoiseSide = 256;

/// Octaves of value noise from `cells` across down to single pixels, each `persistence` times as strong as the last.
std::vector<float> NoiseChannel(std::minstd_rand& random, int cells, float persistence, float contrast) {
    std::vector<float> sum(NoiseSide * NoiseSide);
    float total = 0;
    // The cell count doubles up to 256, so a start of 16 gives five octaves and a start of 4 gives
    // seven.
    for (float strength = 1; cells <= NoiseSide; cells *= 2, strength *= persistence) {
        std::vector<float> knots(cells * cells);
        for (float& knot : knots) knot = static_cast<float>(random() % 1024) / 1023;
        // The masks wrap the last cell round to the first, which makes the noise seamless. They
        // work only if `cells` is a power of two.
        const auto knot = [&](int x, int y) { return knots[(y & (cells - 1)) * cells + (x & (cells - 1))]; };
        for (int i = 0; i < NoiseSide * NoiseSide; ++i) {
            const Vec2 at = Vec2(i % NoiseSide, i / NoiseSide) * (static_cast<float>(cells) / NoiseSide);
            const glm::ivec2 cell = at;
            const Vec2 share = glm::smoothstep(0.f, 1.f, at - Vec2(cell));
            const auto row = [&](int y) { return glm::mix(knot(cell.x, y), knot(cell.x + 1, y), share.x); };
            sum[i] += strength * glm::mix(row(cell.y), row(cell.y + 1), share.y);
        }
        total += strength;
    }
    // Dividing by the summed strengths brings the value back to 0..1. Contrast then stretches it
    // about the middle: at 2, 0.75 becomes 1 and 0.9 becomes 1.3.
    for (float& value : sum) value = 0.5f + (value / total - 0.5f) * contrast;
    return sum;
}

Image MakeNoise() {
    // The fixed seed gives the same noise on each run. The channels draw from this one generator
    // in turn, so their order matters.
    std::minstd_rand random(7);
    const auto fine = [&] { return NoiseChannel(random, 16, 0.85f, 2); };
    const std::vector<float> r = fine(), g = fine(), b = fine(), a = NoiseChannel(random, 4, 0.55f, 1.3f);
    Image image(NoiseSide, NoiseSide);
    for (int i = 0; i < NoiseSide * NoiseSide; ++i) image.Set(i % NoiseSide, i / NoiseSide, {r[i], g[i], b[i], a[i]});
    return image;
}

/// A sprite whose colour is a function of the place in it, -1..1.
TextureRef Sprite(Color (*colorAt)(Vec2)) {
    constexpr int Side = 64;
    const auto paint = [colorAt] {
        Image image(Side, Side);
        // Pixel 0 maps to -1 and pixel 63 to 1, so the edge pixels lie exactly on the border.
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) image.Set(x, y, colorAt(Vec2(x, y) * (2.f / (Side - 1)) - 1.f));
        return image;
    };
    return std::make_shared<Texture>(paint, Sampling{.mipmaps = false});
}

}  // namespace

const TextureRef& White() {
    static const TextureRef white = std::make_shared<Texture>(Image(1, 1, Colors::White), Sampling{.mipmaps = false});
    return white;
}

const TextureRef& Noise() {
    static const TextureRef noise =
        std::make_shared<Texture>(MakeNoise, Sampling{.repeatU = true, .repeatV = true, .premultiply = false});
    return noise;
}

const TextureRef& Puff() {
    static const TextureRef puff = Sprite([](Vec2 at) {
        // Maps -1..1 to 0.05..0.95, which stays inside the noise image.
        const float billow = Noise()->Pixels().Sample(at.x * 0.45f + 0.5f, at.y * 0.45f + 0.5f).a;
        const float density = glm::smoothstep(0.f, 0.8f, 1 - glm::length(at)) * (0.15f + 1.5f * billow);
        return Color::Grey(0.72f + 0.4f * billow).WithAlpha(density);
    });
    return puff;
}

const TextureRef& Spot() {
    // The corners are farther than 1 from the center; without the clamp, the power of a negative
    // number would be NaN.
    static const TextureRef spot =
        Sprite([](Vec2 at) { return Colors::White.WithAlpha(std::pow(Clamp01(1 - glm::length(at)), 1.6f)); });
    return spot;
}

}  // namespace kestrune::BuiltInTextures
