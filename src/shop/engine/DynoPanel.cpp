#include "shop/engine/DynoPanel.h"

#include <fmt/format.h>

#include "carbuild/Dyno.h"
#include "core/LangResolver.h"
#include "shop/Layout.h"

namespace kestrune {
namespace {

using Shop::AtLeft;

constexpr float FullPower = 2200, FullRpm = 9000;  ///< where the meters end

/// The curve's picture is stretched to a height that grows with the root of the power.
void DrawCurve(Gui& gui, int horsepower, std::string_view style) {
    constexpr float Bottom = 0.302f + 0.048f * 1.78f;
    const float top = 0.38f - std::sqrt(static_cast<float>(horsepower)) / 250;
    gui.Label(AtLeft(0.04f, top, 0.162f, Bottom - top), style);
}

void DrawMeter(Gui& gui, float y, int value, float full, std::string_view unit, std::string_view fill) {
    gui.Label(AtLeft(0.045f, y, 0.2f, 0.16f), "DynoText", std::to_string(value) + Tr(unit));
    // The box is a quarter of the screen high; the meter's styles draw their bar along its top.
    const Rect meter = AtLeft(0.041f, y + 0.045f, 0.15f, 0.25f);
    gui.Label(meter, "MeterTrack");
    const auto clipped = gui.Group({meter.x, meter.y, meter.width * static_cast<float>(value) / full, meter.height});
    gui.Label({0, 0, meter.width, meter.height}, fill);
}

void DrawChange(Gui& gui, float y, int value, int installed, std::string_view unit) {
    gui.Label(AtLeft(0.05f, y, 0.2f, 0.16f), "DynoText", fmt::format("{} {} ({:+})", value, unit, value - installed));
}

}  // namespace

void DrawDynoPanel(Gui& gui, DynoView view) {
    gui.Label(AtLeft(0.02f, 0.12f, 0.18f, 0.18f * 1.78f), "DynoGraph");
    if (view == DynoView::Comparison) DrawCurve(gui, Dyno::hpold, "DynoGraphOld");
    DrawCurve(gui, Dyno::hpnew, "DynoGraphNew");
    gui.Label(AtLeft(0.052f, 0.021f, 0.12f, 0.12f * 1.78f), "DynoTitle");
    DrawMeter(gui, 0.45f, Dyno::hpnew, FullPower, " Horsepower", "MeterHorsepower");
    DrawMeter(gui, 0.54f, Dyno::tqnew, FullPower, " ft-lb Torque", "MeterTorque");
    DrawMeter(gui, 0.63f, Dyno::rpmnew, FullRpm, " Max RPM", "MeterRpm");
    if (view != DynoView::Comparison) return;
    DrawChange(gui, 0.14f, Dyno::hpnew, Dyno::hpold, "HP");
    DrawChange(gui, 0.18f, Dyno::tqnew, Dyno::tqold, "Ft-Lb");
}

}  // namespace kestrune
