/*
 * Draws the settings screen and fades it in and out. ShowSettings and OnBackButton start
 * FadeCanvas, which moves the canvas's alpha a little each frame; OnGui reads that alpha and draws
 * nothing at 0. Pressing Quit swaps the controls for a question, which stays until the player
 * answers No.
 */
#include "accounts/GameSettings.h"

#include "accounts/WidgetNames.h"
#include "accounts/settings/SettingRules.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

namespace Styles = AccountCustomStyles;

constexpr float FadeSeconds = 0.25f;
constexpr double ReloadDelay = 5;

void DrawControls(Gui& gui) {
    for (float x = 0.16f; const auto& setting : SettingRules::Switches()) {
        // Skipped before x moves on, so the row has no gap.
        if (std::string_view(setting.label) == "Virtual Tree") continue;
        // Toggle returns the state after this frame's input, so a difference means a press.
        if (gui.Toggle(At(x, 0.24f, 0.09f, 0.25f), "ToggleButton", setting.on) != setting.on) {
            setting.set(!setting.on);
            Preferences::Flush();  // the settings kept as preferences outlast a crash
        }
        gui.Label(At(x, 0.515f, 0.09f, 0.1f), Styles::subTextCenter, Tr(setting.label));
        x += 0.1f;
    }
    if (gui.Button(At(0.16f, 0.66f, 0.1f, 0.18f), "MusicButton")) SettingRules::OnMusicButton();
    gui.Label(At(0.28f, 0.68f, 0.2f, 0.16f), Styles::subTextLeft, SettingRules::musicString());
    if (gui.Button(At(0.52f, 0.66f, 0.1f, 0.18f), "CameraButton")) SettingRules::OnCameraButton();
    gui.Label(At(0.64f, 0.68f, 0.2f, 0.16f), Styles::subTextLeft,
              fmt::format("{}\n{}", SettingRules::cameraString(), Memory::CameraView));
}

}  // namespace

// The first object stays; a later one destroys its owner and leaves instance as it was.
void GameSettings::OnWake() {
    if (instance)
        Owner().Destroy();
    else
        instance = this;
}

void GameSettings::ShowSettings() {
    // FullScreen is set at once, but FadeCanvas clears it only when a fade-out has ended.
    Memory::FullScreen = settingsCanvas.interactable = true;
    Run(FadeCanvas(0, 1));
}

void GameSettings::OnBackButton() {
    settingsCanvas.interactable = false;
    Run(FadeCanvas(1, 0));
    MenuDriver::ActivateOther("Main");
}

void GameSettings::ReloadScene() {
    // The current scene is looked up when the delay is over, not when this is called.
    After(ReloadDelay, [] { Scenes::Load(Scenes::Current()); });
}

Routine GameSettings::FadeCanvas(float from, float to) {
    for (float elapsed = 0; elapsed <= FadeSeconds; elapsed += Time::Delta()) {
        // 0.1 s into a fade-in, alpha is 0.1 / 0.25 = 0.4.
        settingsCanvas.alpha = Lerp(from, to, elapsed / FadeSeconds);
        co_await NextFrame();
    }
    // The loop's last step usually falls short of the target. OnGui compares with exactly 0, so
    // without this line a faded screen would still be drawn.
    settingsCanvas.alpha = to;
    if (to == 0) Memory::FullScreen = false;
}

void GameSettings::OnGui(Gui& gui) {
    if (settingsCanvas.alpha == 0) return;
    gui.Use(GUISkinNames::accountsMenu, -1);
    gui.SetFontSize({Styles::subTextLeft, Styles::subTextCenter, Styles::partsButton}, 16);
    gui.StyleOf(Styles::subTextLeft).textColor = gui.StyleOf(Styles::subTextCenter).textColor = Colors::White;
    const auto faded = gui.Overlay(settingsCanvas);
    gui.Box(At(0.1f, 0.08f, 0.8f, 0.84f), "AccountMenuBG");
    // Nothing below runs while the question is up, so the settings cannot be changed behind it.
    if (goConfirmClose) return DrawQuitQuestion(gui);
    if (gui.Button(At(0.13f, 0.12f, 0.12f, 0.08f), Styles::partsButton, Tr("Back"))) OnBackButton();
    goConfirmClose = gui.Button(At(0.75f, 0.12f, 0.12f, 0.08f), Styles::partsButtonRed, Tr("Quit"));
    DrawControls(gui);
}

void GameSettings::DrawQuitQuestion(Gui& gui) {
    gui.Label(At(0.3f, 0.38f, 0.4f, 0.1f), Styles::subTextCenter, Tr("Quit the game?"));
    if (gui.Button(At(0.34f, 0.5f, 0.14f, 0.08f), Styles::partsButton, Tr("Yes"))) Loop::Quit();
    goConfirmClose = !gui.Button(At(0.52f, 0.5f, 0.14f, 0.08f), Styles::partsButton, Tr("No"));
}

}  // namespace kestrune
