/*
 * Switches the game's pages by enabling and disabling components on three holder objects: main
 * menus, sub-menus and helpers. One main menu and one sub-menu can be on together, and their names
 * are remembered so that they can be turned off, refreshed or restored later. Each switch clears
 * the GUI and records the new page in Memory::GameScreen, which other code reads. What to show
 * after a scene load is kept outside the component, as a function that the next load calls.
 */
#include "core/MenuDriver.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "accounts/OnGUIDriver.h"
#include "core/GoldPurchaseDialog.h"
#include "core/Memory.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "race/modes/RaceMenu.h"

namespace kestrune {
namespace {

// ActivateRacing compares whole names, so "ProHeadsUp" does not match the "HeadsUp" row.
constexpr std::pair<std::string_view, const char*> SetUpScreens[] = {
    {"TandT", "RacePractice"},
    {"Computer", "RacePractice"},
    {"License", "RaceCareer"},
    {"Career", "RaceCareer"},
    {"QuickTournament", "RaceCareer"},
    {"StreetTournament", "RaceCareer"},
    {"ProTournament", "RaceCareer"},
    {"SuperProTournament", "RaceCareer"},
    {"RadialTournament", "RaceCareer"},
    {"OutlawTournament", "RaceCareer"},
    {"Bracket", "BracketRace"},
    {"BigWheelRacing", "RacePro"},
    {"HeadsUp", "RacePro"},
    {"Index", "RaceIndex"},
    {"ProHeadsUp", "RaceGrudge"},
    {"Battle", "RaceGrudge"},
    {"CustomWarzone", "RaceCustomWarzone"},
};

/// What the next load of the menu scene has to show.
void (*showAfterLoad)() = nullptr;

/// False if there is no such component.
bool TrySwitch(const Handle<Object>& holder, std::string_view name, bool on) {
    // A missing holder counts the same as a missing component, so switching off is harmless when
    // the holders were not found.
    const Handle<Component> component = holder ? holder->Get(name) : nullptr;
    if (component) component->SetEnabled(on);
    return static_cast<bool>(component);
}

void SwitchOn(const Handle<Object>& holder, std::string_view name, std::string_view kind) {
    if (TrySwitch(holder, name, true)) return;
    throw std::runtime_error(fmt::format("{} must be attached to the {} holder, or no longer be called", name, kind));
}

std::string FirstEnabled(const Handle<Object>& holder) {
    if (!holder) return {};
    // If several are enabled, the first in the holder's order is named; if none is, the result is
    // empty.
    for (const Component* component : holder->Components())
        if (component->Enabled()) return component->ClassName();
    return {};
}

void SetGameScreen(std::string name) {
    // A question left open would let "Yes" on a later page buy the earlier item.
    if (name != Memory::GameScreen) GoldPurchaseDialog::CloseGoldPurchaseDialog();
    Memory::GameScreen = std::move(name);
}

void BeginSwitch() {
    // Must come before the switch itself, which overwrites or clears the two names that the back
    // button needs.
    MenuDriver::backButtonSubMenu = MenuDriver::lastActiveSubMenuScript;
    MenuDriver::backButtonMainMenu = MenuDriver::lastActiveMainMenuScript;
    OnGUIDriver::ClearAllGUI();
}

void ShowRaceResult() {
    if (Memory::isSpectating) return MenuDriver::ActivateMain("RaceSpectator");
    MenuDriver::ActivateMain("RaceMenu");
    MenuDriver::ActivateSub(Memory::isBasicMenu ? "TimeTicketBasicGameScreen" : "TimeTicket");
}

}  // namespace

void MenuDriver::OnWake() {
    mainMenus = World::Find("MainMenus");
    subMenus = World::Find("SubMenus");
    helperScripts = World::Find("HelperScripts");
    Scenes::WhenLoaded(*this, [](const std::string&) {
        // The pointer is emptied before the call, so the function runs for one load only.
        if (showAfterLoad) std::exchange(showAfterLoad, nullptr)();
    });
}

void MenuDriver::OnStart() {
    // The game screen may already name a time ticket whose component is not on yet; this brings
    // the two into line.
    if (Contains(Memory::GameScreen, "TimeTicket") && Memory::GameScreen != GetActiveSubScreen())
        ActivateSub(Memory::GameScreen);
}

void MenuDriver::ChangeScene() {
    // Only chooses what to show; the handler set in OnWake calls it when the scene has loaded.
    // Reading the kick flag also clears it, so one kick affects one load.
    showAfterLoad =
        std::exchange(Memory::wasPlayerJustKickedTracker, false) ? ReturnToPreviousMenuState : ShowRaceResult;
}

void MenuDriver::ActivateMain(std::string menu) {
    BeginSwitch();
    // With either name unknown, the driver cannot tell which screens are on, so it turns off all
    // of them. Otherwise it is enough to turn off the two that it remembers.
    if (lastActiveMainMenuScript.empty() || lastActiveSubMenuScript.empty()) {
        DisableAllMenuScripts();
    } else {
        TrySwitch(mainMenus, lastActiveMainMenuScript, false);
        DisableCurrentMenus();
    }
    // Throws if there is no such screen. By then the old ones are off, but the new name has not
    // been recorded.
    SwitchOn(mainMenus, menu, "main-screen");
    UpdateGameScreen(menu);
    UpdatePreviousMain(std::move(menu));
}

void MenuDriver::ActivateSub(std::string menu) {
    BeginSwitch();
    // Only the sub-menu gives way; the main menu behind it stays on.
    DisableCurrentMenus();
    SwitchOn(subMenus, menu, "sub-screen");
    UpdateGameScreen(menu);
    UpdatePreviousSub(std::move(menu));
}

void MenuDriver::ActivateOther(std::string menu) {
    OnGUIDriver::ClearAllGUI();
    // No component belongs to such a page. This also forgets both remembered names, so the next
    // ActivateMain clears everything. The last game screen is left alone, and
    // ReturnToPreviousMenuState can go back to it.
    DisableAllMenuScripts();
    SetGameScreen(std::move(menu));
}

void MenuDriver::ActivateRacing(std::string subMenu) {
    RaceMenu::ResetFlashingText();
    // Tournament stages go to the profile page. "BigWheelRacing" does not contain "Race", so it
    // passes on to the table.
    if (ContainsAny(subMenu, {"Qualifying", "Race"})) {
        ActivateSub("Profile");
        return UpdateGameSubScreen(std::move(subMenu));
    }
    ActivateMain("RaceMenu");
    for (const auto& [mode, screen] : SetUpScreens) {
        if (mode != subMenu) continue;
        ActivateSub(screen);
        return UpdateGameSubScreen(std::move(subMenu));
    }
    // A mode that is not in the table ends on the race menu, and the sub-screen name stays as it
    // was.
    ActivateMain("RaceMenu");
}

void MenuDriver::ActivateRacing(std::string menu, std::string subMenu) {
    // Here the second name is only recorded; the component switched on is the one named first.
    UpdateGameSubScreen(std::move(subMenu));
    ActivateSub(std::move(menu));
}

void MenuDriver::RefreshPage() {
    if (!subMenus) return;
    // Off and on again, so that the sub-menu starts afresh. The remembered names do not change.
    DisableCurrentMenus();
    OnGUIDriver::ClearAllGUI();
    ActivatePreviousMenus();
}

void MenuDriver::ReturnToPreviousMenuState() {
    try {
        // No main menu is known after ActivateOther or before the first switch, so only the
        // screen's name can be restored.
        if (lastActiveMainMenuScript.empty()) return ActivateOther(lastActiveGameScreen);
        ActivateMain(lastActiveMainMenuScript);
        // ActivateMain forgets the sub-menu only if one of the two names was empty, so one that
        // was open before is still known here.
        if (!lastActiveSubMenuScript.empty()) ActivateSub(lastActiveSubMenuScript);
        if (!lastActiveGameSubScreen.empty()) UpdateGameSubScreen(lastActiveGameSubScreen);
    } catch (const std::exception& error) {
        // SwitchOn throws when a remembered screen does not exist in this scene; the player then
        // lands on "Main".
        Log::Warning("Could not restore the menus: {}", error.what());
        ActivateOther("Main");
    }
}

void MenuDriver::ActivateHelperScript(std::string_view name) { SwitchOn(helperScripts, name, "helper"); }

void MenuDriver::DisableHelperScript(std::string_view name) {
    // Unlike the menus, where a missing component is passed over, a missing helper is an error.
    if (!TrySwitch(helperScripts, name, false)) throw std::runtime_error("Helper script being disabled does not exist");
}

std::string MenuDriver::GetActiveSubScreen() { return FirstEnabled(subMenus); }

std::string MenuDriver::GetActiveHelperScript() { return FirstEnabled(helperScripts); }

void MenuDriver::DisableCurrentMenus() { TrySwitch(subMenus, lastActiveSubMenuScript, false); }

void MenuDriver::DisableAllMenuScripts() {
    for (const Handle<Object>& holder : {mainMenus, subMenus}) {
        if (!holder) continue;
        // Goes through a copy of the list, so a screen that adds or removes components while it is
        // switched off does not disturb the loop.
        for (Component* screen : std::vector(holder->Components())) screen->SetEnabled(false);
    }
    lastActiveMainMenuScript.clear();
    lastActiveSubMenuScript.clear();
}

void MenuDriver::ActivatePreviousMenus() {
    TrySwitch(mainMenus, lastActiveMainMenuScript, true);
    EnableSubMenuScript();
}

void MenuDriver::EnableSubMenuScript() { TrySwitch(subMenus, lastActiveSubMenuScript, true); }

void MenuDriver::UpdateGameScreen(std::string name) {
    // Copied first, because the next line moves the name away. This copy is what
    // ReturnToPreviousMenuState falls back on.
    lastActiveGameScreen = name;
    SetGameScreen(std::move(name));
}

void MenuDriver::UpdateGameSubScreen(std::string name) {
    lastActiveGameSubScreen = name;
    Memory::GameSubScreen = std::move(name);
}

}  // namespace kestrune
