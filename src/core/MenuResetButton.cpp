/*
 * Draws a message and a button when the last menus were race menus, nothing is loading, and the
 * current screen is enabled on neither holder. The button goes back through `MenuDriver`, which
 * keeps the names of the last screens.
 */
#include "core/MenuResetButton.h"

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Object.h"

namespace kestrune {
namespace {

constexpr int Depth = 3;  ///< just in front of the race hub's background

bool CurrentScreenIsOn() {
    return std::ranges::any_of(std::array{MenuDriver::mainMenus, MenuDriver::subMenus},
                               [](const Handle<Object>& holder) {
                                   // The name may belong to a main screen or a sub-screen, so both
                                   // holders are asked. A missing holder or component counts as
                                   // off.
                                   const Handle<Component> screen = holder ? holder->Get(Memory::GameScreen) : nullptr;
                                   return screen && screen->Enabled();
                               });
}

}  // namespace

void MenuResetButton::OnGui(Gui& gui) {
    gui.SetDepth(Depth);
    if (!Memory::CheckIfPreviousMenusWereRaceMenuOrRaceSpectator() || CurrentScreenIsOn() ||
        !Memory::LoadingText.empty())
        return;

    gui.UseSkin("GUI_Main");
    const bool besideHub =
        IsOneOf(MenuDriver::lastActiveSubMenuScript, {"RacePractice", "RacePracticeBasic", "RaceCareer"});
    const float x = besideHub ? 0.05f : 0.45f;
    gui.Label(At(x, 0.35f, 0.1f, 0.075f), "Heading", "Oops! Something went wrong.");
    if (!gui.Button(At(x, 0.5f, 0.1f, 0.075f), "PartsButton", besideHub ? "RESTORE" : "Go Back")) return;
    // This one is reopened by name as a main screen; the others go through the stored menu state.
    if (MenuDriver::lastActiveMainMenuScript == "RaceSpectator")
        MenuDriver::ActivateMain("RaceSpectator");
    else
        MenuDriver::ReturnToPreviousMenuState();
}

}  // namespace kestrune
