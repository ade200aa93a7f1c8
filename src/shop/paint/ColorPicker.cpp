#include "shop/paint/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "core/GoldPurchaseDialog.h"
#include "core/Memory.h"
#include "core/Overlays.h"
#include "platform/device/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/paint/PaintCar.h"
#include "shop/paint/PaintSprayBody.h"
#include "shop/paint/WindowSticker.h"

namespace kestrune {
namespace {

/// Body paint is darker than the chart, to leave room for the light on it.
constexpr Color BodyShade = Color::Grey(1 / 1.5f);

struct Swatch {
    const char* style;
    Color color;
};

struct SwatchRow {
    float y;
    bool matte;
    std::array<Swatch, 3> swatches;
};

// clang-format off
constexpr SwatchRow SwatchRows[] = {
    {0.16f, false, {{{"Color1", {0.478f, 0.11f, 0.003f}}, {"Color2", {0.565f, 0.272f, 0.003f}},
                     {"Color10", {0.552f, 0.424f, 0.003f}}}}},
    {0.25f, false, {{{"Color3", {0.512f, 0.476f, 0}}, {"Color4", {0.12f, 0.366f, 0}},
                     {"Color7", {0.302f, 0.047f, 0.518f}}}}},
    {0.34f, false, {{{"Color5", {0.003f, 0.463f, 0.421f}}, {"Color6", {0, 0.314f, 0.494f}},
                     {"Color8", {0.424f, 0.204f, 0.374f}}}}},
    {0.43f, false, {{{"Color11", Color::Grey(0.15f)}, {"Color12", Color::Grey(0.25f)},
                     {"Color13", Color::Grey(0.35f)}}}},
    {0.6f, true, {{{"Color11M", Color::Grey(0.125f)}, {"Color12M", Color::Grey(0.188f)},
                   {"Color13M", Color::Grey(0.3f)}}}},
};
// clang-format on

/// The finishes come in the pairs 1, 2 and 3, 4, of which the even one is matte.
void SetFinish(bool matte) {
    const int finish = Build::PaintFinish.Read(Memory::VehicleID);
    Shop::Install(Build::PaintFinish.With(Memory::VehicleID, (finish == 1 || finish == 2 ? 1 : 3) + matte));
}

void DrawSwatches(Gui& gui) {
    // Squares of 4.5 % of the width; on a screen wider than 16:9 they would grow past the rows' pitch, so they stop at
    // the height that they have at 16:9.
    const float side = std::min(0.045f * ScreenSize().x, 0.08f * ScreenSize().y);
    for (const auto& [y, matte, swatches] : SwatchRows) {
        for (size_t column = 0; column < swatches.size(); ++column) {
            const Rect corner = At(0.808f + 0.056f * static_cast<float>(column), y, 0, 0);
            if (!gui.Button({corner.x, corner.y, side, side}, swatches[column].style)) continue;
            SetFinish(matte);
            PaintCar::State.bodyColor = swatches[column].color;
            Memory::RepaintCar = true;
        }
    }
}

/// Bilinear, between the source's pixels.
Image Combine(const Image& source, int width, int height) {
    Image chart(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            chart.Set(x, y,
                      source.Sample(static_cast<float>(x) / static_cast<float>(width),
                                    static_cast<float>(y) / static_cast<float>(height)));
    return chart;
}

}  // namespace

void ColorPicker::OnGui(Gui& gui) {
    const bool body = Memory::GameScreen == "PaintSprayBody" && Memory::PartIndex == PaintSprayBody::ColorSide;
    const bool layers = Memory::GameScreen == "PaintGraphics", sticker = Memory::GameScreen == "WindowSticker";
    if (!(body || layers || sticker) || UIImageSpinner::IsLoading() || !CanWorkOnCar()) return;
    gui.Use("GUI_ColorPicker", 2);

    const bool tablet = Screen::Width() == 1024 || Screen::Width() == 2048;
    const auto squeezed = gui.Scaled({1, tablet ? 0.8f : 1}, ScreenSize() / 2.f);

    if (const std::optional<Color> picked = DrawChart(gui)) {
        if (body) PaintCar::State.bodyColor = *picked * BodyShade;
        if (layers) LayerEditor::SetColor(*picked);
        if (sticker) WindowSticker::SetColor(*picked);
        Memory::RepaintCar = true;
    }
    if (body) DrawSwatches(gui);
    // The page below draws the question, which the strips would lie across.
    if (layers && !GoldPurchaseDialog::isDisplayingConfirmGoldPurchaseDialog) layerEditor_.Draw(gui);
}

const TextureRef& ColorPicker::Chart() {
    // A share of the screen, to the nearest pixel; a half goes to the even one.
    const auto share = [](float fraction, int side) {
        return static_cast<int>(std::nearbyint(fraction * static_cast<float>(side)));
    };
    const glm::ivec2 size(share(0.17f, Screen::Width()), share(0.53f, Screen::Height()));
    if (size != chartSize_) {
        chartSize_ = size;
        constexpr std::array<const char*, 2> Sources{"Lettering/ColorChartLeft", "Lettering/ColorChartLeft2"};
        for (size_t i = 0; i < Sources.size(); ++i) {
            charts_[i] = std::make_shared<Texture>(
                size.x, size.y,
                [source = Sources[i], size] {
                    const TextureRef chart = Resources::Load<Texture>(source);
                    return chart ? Combine(chart->Pixels(), size.x, size.y) : Image(size.x, size.y);
                },
                Sampling{.mipmaps = false});
        }
    }
    return charts_[secondChart_];
}

std::optional<Color> ColorPicker::DrawChart(Gui& gui) {
    const TextureRef& chart = Chart();
    const Rect corner = Shop::AtLeft(0.025f, 0.15f, 0, 0);
    const Rect area{corner.x, corner.y, static_cast<float>(chartSize_.x), static_cast<float>(chartSize_.y)};
    gui.DrawTexture(area, chart);
    gui.Label(area, "ChartFrame");
    // A pick on the top row or the left column hides it.
    if (pointer_.x != 0 && pointer_.y != 0) {
        const float ring = 0.05f * ScreenSize().y;
        const Vec2 ringCorner = Vec2(area.x, area.y) + Vec2(pointer_) - ring / 2;
        gui.Label({ringCorner.x, ringCorner.y, ring, ring}, "Pointer");
    }

    // The arrows reach into the chart, so they get the press first.
    if (Shop::LeftFrameArrows(gui, Shop::PaintArrowsTop)) secondChart_ = !secondChart_;
    if (!gui.RepeatButton(area)) return {};
    // Whole pixels from the top left, on the chart; its rows run from the bottom.
    const glm::ivec2 at(gui.Pointer() - Vec2(area.x, area.y));
    pointer_ = glm::clamp(at, glm::ivec2(0), chartSize_ - 1);
    return chart->Pixels().Get(pointer_.x, chartSize_.y - 1 - pointer_.y);
}

}  // namespace kestrune
