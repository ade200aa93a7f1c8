#pragma once

#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// The settings as a panel that fades in over any screen.
class GameSettings : public Component {
public:
    static inline Handle<GameSettings> instance;

    CanvasGroup settingsCanvas{.alpha = 0, .interactable = false};
    bool goConfirmClose = false;  ///< the question before quitting is up

    /// An absent panel counts as closed.
    static bool IsOpen() { return instance && instance->settingsCanvas.interactable; }

    void ShowSettings();
    void OnBackButton();

    /// Loads the present scene anew after five seconds.
    void ReloadScene();

private:
    void OnWake() override;
    void OnGui(Gui& gui) override;

    Routine FadeCanvas(float from, float to);
    void DrawQuitQuestion(Gui& gui);
};

}  // namespace kestrune
