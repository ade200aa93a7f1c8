/*
 * Holds small components for trying out frame rates and quality levels while a scene runs. MaxFPS
 * acts once when switched on, Quality measures frames in OnFrame and shows the result in OnGui,
 * and Manage_Quality only reacts to its buttons. The two panels share DrawLevelButtons, and both
 * work on the one global quality level in Graphics.
 */
#include "accounts/settings/GraphicsTools.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/device/Quality.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

constexpr float RowWidth = 200, ButtonHeight = 70, LabelHeight = 32;  ///< pixels
constexpr int FramesAStep = 100;

// Draws one button for each level and applies the level at once on a click. The rows come from the
// caller's column, so whatever is drawn next lands below them.
void DrawLevelButtons(Gui& gui, Column& column) {
    for (int level = Graphics::LowestQuality; level <= Graphics::BestQuality; ++level) {
        if (!gui.Button(column.Next(RowWidth, ButtonHeight), BuiltInStyle::Button, Graphics::QualityName(level)))
            continue;
        Log::Info("[click] {}", ToLower(Graphics::QualityName(level)));
        Graphics::SetQualityLevel(level);
    }
}

}  // namespace

void MaxFPS::OnSwitchOn() {
    Graphics::SetTargetFrameRate(maxFPS);
    SetEnabled(false);
}

void Quality::OnStart() { Owner().KeepAcrossScenes(); }

void Quality::OnFrame() {
    // A running average in which each frame weighs 3 percent. It starts from 0, so the rate reads
    // high at first: a first frame of 1/60 second shows about 2000 fps.
    avg += (Time::UnscaledDelta() - avg) * 0.03f;
    // The test avoids dividing by zero when no time has passed yet.
    avgFrameRate = avg > 0 ? static_cast<int>(1 / avg) : 0;
    if (++frameCount < FramesAStep) return;
    Log::Info("100 frames");
    // Each step starts a new measurement, so frames drawn at the previous level do not count
    // towards the next.
    avg = 0;
    avgFrameRate = frameCount = 0;
    Graphics::SetQualityLevel(Graphics::QualityLevel() - 1);
}

void Quality::OnGui(Gui& gui) {
    Column column(At(0, 0, 1, 1));
    for (const auto& line :
         {fmt::format("fps: {}", avgFrameRate), fmt::format("quality: {}", Graphics::QualityLevel())})
        gui.Box(column.Next(RowWidth, LabelHeight), BuiltInStyle::Box,
                "<size=25><color=red>" + line + "</color></size>");
    DrawLevelButtons(gui, column);
}

void Manage_Quality::OnWake() { Log::Info("Quality Level: {}", Graphics::QualityLevel()); }

void Manage_Quality::OnGui(Gui& gui) {
    Column column(At(0.4f, 0.1f, 0.2f, 0.8f));
    gui.Label(column.Next(RowWidth, 2 * LabelHeight), BuiltInStyle::Label,
              fmt::format("Save Present: <b>{}</b>\nCurrent Quality Level: <b>{}</b>",
                          Preferences::HasKey("EngineQualitySettings") ? "True" : "False", Graphics::QualityLevel()));
    DrawLevelButtons(gui, column);
    if (!gui.Button(column.Next(RowWidth, ButtonHeight), BuiltInStyle::Button, "Delete")) return;
    Log::Info("[click] delete");
    Preferences::DeleteAll();
    // Writes the deletion out at once.
    Preferences::Flush();
}

}  // namespace kestrune
