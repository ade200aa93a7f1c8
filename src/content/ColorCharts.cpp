#include "content/ColorCharts.h"

#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

constexpr int Width = 192, Height = 336;
constexpr int GreyRows = 30;     ///< at the bottom
constexpr float Margin = 0.05f;  ///< share of the width at each side in which the lightness stays at its extreme

Color FromHsl(float hue, float saturation, float lightness) {
    const float reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](float phase) {
        const float turn = std::fmod(phase + hue * 12, 12.f);
        return lightness - reach * std::clamp(std::min(turn - 3, 9 - turn), -1.f, 1.f);
    };
    return {channel(0), channel(8), channel(4)};
}

/// Hues run from the top down and darken to the right, above a band of greys from white to black.
Image DrawChart(float saturation) {
    Image chart(Width, Height);
    for (int y = 0; y < Height; ++y) {
        const float hue = static_cast<float>(Height - 1 - y) / (Height - GreyRows);
        for (int x = 0; x < Width; ++x) {
            const float lightness = 1 - Clamp01((static_cast<float>(x) / (Width - 1) - Margin) / (1 - 2 * Margin));
            chart.Set(x, y, y < GreyRows ? Color::Grey(lightness) : FromHsl(hue, saturation, 0.1f + 0.8f * lightness));
        }
    }
    return chart;
}

}  // namespace

void RegisterColorCharts() {
    Resources::Register<Texture>("Lettering/ColorChartLeft", [](std::string_view path) {
        const float saturation = path.ends_with('2') ? 0.45f : 1;
        return std::make_shared<Texture>([=] { return DrawChart(saturation); }, Sampling{.mipmaps = false});
    });
}

}  // namespace kestrune
