#include "accounts/settings/SettingsPage.h"

#include <algorithm>

#include "accounts/settings/SettingRules.h"
#include "core/Memory.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"

namespace kestrune {
namespace {

/// Tenths of the width between a square button and its caption.
constexpr float CaptionGap = 0.2f;

/// A square's side is in tenths of the height, so on a screen narrower than 16:9 it reaches past the caption's own
/// place; the caption then moves right to stay clear of it.
float CaptionLeft(float buttonLeft, float side, float placed) {
    const float sideAcross = side * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    return std::max(placed, buttonLeft + sideAcross + CaptionGap);
}

}  // namespace

void SettingsPage::BuildPage() {
    namespace Styles = AccountCustomStyles;
    constexpr float ToggleWidth = 0.9f;

    Panel({0.75f, 0.75f, 8.25f, 8.25f});
    for (float left = Memory::autoshiftToggleEnabled ? 1.3f : 1.8f; const auto& setting : SettingRules::Switches()) {
        OnGUIDriver::CreateToggle({left, 2.4f, ToggleWidth, 2.5f},
                                  SaveAndRefresh([setting] { setting.set(!setting.on); }), "ToggleButton", setting.on);
        OnGUIDriver::AddCustomText({left, 5.15f, ToggleWidth, 2}, setting.label, Styles::subTextCenter, 15);
        left += ToggleWidth;
    }
    OnGUIDriver::CreateButton({1.3f, 6.4f, 2, 2}, "", SaveAndRefresh(SettingRules::OnMusicButton), "MusicButton");
    OnGUIDriver::AddCustomText({CaptionLeft(1.3f, 2, 2.7f), 6.6f, 2, 2}, SettingRules::musicString(),
                               Styles::subTextLeft, 18);
    OnGUIDriver::CreateButton({5, 6.4f, 2.3f, 2.3f}, "", SaveAndRefresh(SettingRules::OnCameraButton), "CameraButton");
    OnGUIDriver::AddCustomText({CaptionLeft(5, 2.3f, 6.5f), 6.6f, 2, 2}, SettingRules::cameraString(),
                               Styles::subTextLeft, 18);
    ClosePair({8.25f, 1.35f}, 1, GoHome);
}

OnGUIDriver::Action SettingsPage::SaveAndRefresh(OnGUIDriver::Action change) {
    return [this, change = std::move(change)] {
        change();
        Preferences::Flush();
        Log::Info("ClearGUI");
        Log::Info("BuildPage");
        Rebuild();
    };
}

}  // namespace kestrune
