#pragma once

#include <string>

#include "accounts/screens/AccountScreen.h"

namespace kestrune {

/// Sells the team tag, its colour and the gold name tier.
class NameMenu : public WidgetScreen {
private:
    void BuildPage() override;
    void OnFrame() override;

    /// The tag button follows what is typed, so it is drawn here and not by the widget layer.
    void OnGui(Gui& gui) override;

    void AddTier();
    void SwitchGodTier(bool on);
    void CloseButton();

    bool tierChanged = false;  ///< the backend is told on leaving
    std::string tempTag;       ///< what is typed, to outlast a refresh
};

}  // namespace kestrune
