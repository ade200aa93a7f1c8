#include "accounts/settings/SettingsPage.h"

#include "accounts/settings/SettingRules.h"
#include "core/Memory.h"
#include "platform/device/Preferences.h"

namespace kestrune {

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
    OnGUIDriver::AddCustomText({2.7f, 6.6f, 2, 2}, SettingRules::musicString(), Styles::subTextLeft, 18);
    OnGUIDriver::CreateButton({5, 6.4f, 2.3f, 2.3f}, "", SaveAndRefresh(SettingRules::OnCameraButton), "CameraButton");
    OnGUIDriver::AddCustomText({6.5f, 6.6f, 2, 2}, SettingRules::cameraString(), Styles::subTextLeft, 18);
    ClosePair({8.25f, 1.35f}, 1, GoHome);
}

OnGUIDriver::Action SettingsPage::SaveAndRefresh(OnGUIDriver::Action change) {
    return [this, change = std::move(change)] {
        change();
        Preferences::Flush();
        Rebuild();
    };
}

}  // namespace kestrune
