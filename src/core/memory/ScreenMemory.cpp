/*
 * Works on the static screen state that the menus share: it saves the menu style, classifies the
 * current screen, tracks the window size and handles taps over the typing keyboard. Results go
 * into the statics or through the caller's references, and a return to the previous menu happens
 * only when the scene and last menu both match.
 */
#include "core/memory/ScreenMemory.h"

#include <utility>

#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "core/ScreenNames.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/scene/Scenes.h"

namespace kestrune {

void ScreenMemory::SetIsBasicMenu(bool on) {
    isBasicMenu = on;
    Preferences::SetInt("isBasicMenu", on);
    Preferences::Flush();
}

bool ScreenMemory::IsOnAnyDealershipScreen() { return IsDealershipScreen(GameScreen); }

void ScreenMemory::CheckIfResolutionChanged() {
    // This must run before the size is stored: from the initial 0 by 0 the first real size counts
    // as a change, and a repeat call at that size clears the flag.
    didResolutionChange = screenWidth != Screen::Width() || screenHeight != Screen::Height();
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
}

void ScreenMemory::ProcessKeyboardWorkaroundForAndroid(std::shared_ptr<ScreenKeyboard>& keyboard, int& depth,
                                                       int defaultDepth) {
    if (!keyboard) return;
    depth = keyboard->Active() ? 0 : defaultDepth;
    if (keyboard->Active() && Gui::Current().Button(At(0, 0, 1, 1), "TextField")) {
        std::exchange(keyboard, nullptr)->Hide();
        // Some callers keep their depth for the whole run: one left in front would cover the bar for good.
        depth = defaultDepth;
    }
}

bool ScreenMemory::CheckIfPreviousMenusWereRaceMenuOrRaceSpectator() {
    return Scenes::Current() == SceneName::Menu &&
           IsOneOf(MenuDriver::lastActiveMainMenuScript, {"RaceMenu", "RaceSpectator"});
}

void ScreenMemory::AttemptToResetMenusOnReturnFromFocusChange() {
    if (CheckIfPreviousMenusWereRaceMenuOrRaceSpectator()) MenuDriver::ReturnToPreviousMenuState();
}

}  // namespace kestrune
