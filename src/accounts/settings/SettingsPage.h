#pragma once

#include "accounts/screens/AccountScreen.h"

namespace kestrune {

/// The game settings, opened from the home screen.
class SettingsPage : public WidgetScreen {
    void BuildPage() override;

    /// A widget's action: the change, then saving and a fresh page.
    OnGUIDriver::Action SaveAndRefresh(OnGUIDriver::Action change);
};

}  // namespace kestrune
