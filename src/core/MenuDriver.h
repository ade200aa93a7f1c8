#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace kestrune {

/// The screen switcher. A screen is a component on one of the menu scene's holders, addressed by its class name; one
/// main screen and one sub-screen are enabled at a time. A pseudo-screen is only a name, which some always-on
/// component draws. Switching to a screen that its holder lacks throws.
class MenuDriver : public Component {
public:
    static inline Handle<Object> mainMenus, subMenus, helperScripts;
    static inline std::string lastActiveGameScreen;  ///< never a pseudo-screen
    static inline std::string lastActiveGameSubScreen;
    static inline std::string lastActiveMainMenuScript, lastActiveSubMenuScript;  ///< empty for none
    static inline std::string previousHelperScripts;
    static inline std::string backButtonMainMenu, backButtonSubMenu;  ///< as they were before the last switch

    // The names are taken by value, since callers pass the very fields that a switch rewrites.
    static void ActivateMain(std::string menu);
    /// The main screen stays enabled below it.
    static void ActivateSub(std::string menu);
    /// Shows a pseudo-screen.
    static void ActivateOther(std::string menu);
    /// Opens the set-up screen of a race mode.
    static void ActivateRacing(std::string subMenu);
    static void ActivateRacing(std::string menu, std::string subMenu);
    /// Switches the sub-screen off and on, so that it rebuilds itself. It does nothing outside the menu scene.
    static void RefreshPage();
    static void ReturnToPreviousMenuState();
    /// Call on leaving a race: when the menu scene has loaded, it shows the time slip or the screen to return to.
    static void ChangeScene();

    static void ActivateHelperScript(std::string_view name);
    static void DisableHelperScript(std::string_view name);
    /// The first enabled component of the holder; empty for none.
    static std::string GetActiveSubScreen();
    static std::string GetActiveHelperScript();

    static void DisableCurrentMenus();
    static void DisableAllMenuScripts();
    static void ActivatePreviousMenus();
    static void EnableSubMenuScript();
    static void UpdateGameScreen(std::string name);
    static void UpdateGameSubScreen(std::string name);
    static void UpdatePreviousMain(std::string name) { lastActiveMainMenuScript = std::move(name); }
    static void UpdatePreviousSub(std::string name) { lastActiveSubMenuScript = std::move(name); }
    static void UpdatePreviousHelper(std::string name) { previousHelperScripts = std::move(name); }

private:
    void OnWake() override;
    void OnStart() override;
};

}  // namespace kestrune
