// What the main menu lays over any screen: the run-up to a race, and the message box.
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/ScreenNames.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/MenuWidgets.h"
#include "platform/rooms/RoomClient.h"

namespace kestrune {
namespace {

/// `Memory::TimeCheck` runs down from the first; a joiner who is still here at the second has missed the race.
constexpr float RunUpSeconds = 4, JoinDeadline = 2;

/// A joiner's first seconds show the word as it stands; the host's and a replay's run-up translate it.
void DrawVersus(Gui& gui, bool joining) {
    gui.Label(At(0.2f, 0.36f, 0.5f, 0.05f), "TimeTicketAnalysis", joining ? "Loading..." : Tr("Loading..."));
    gui.Label(At(0.1f, 0.41f, 0.4f, 0.18f), "VsBanner");
    gui.Label(At(0.9f, 0.41f, -0.4f, 0.18f), "VsBanner");
    gui.Label(At(0.003f, 0.433f, 1, 0.14f), "VsTextShadow", Memory::LoadingText);
    gui.Label(At(0, 0.427f, 1, 0.14f), "VsText", Memory::LoadingText);
}

void GiveUpOnTheRace() {
    Memory::Record = Memory::Replay = false;
    Memory::LoadingText.clear();
    Memory::TimeCheck = RunUpSeconds;
    MenuDriver::ActivateMain("RaceMenu");
    if (Rooms().CurrentRoom()) Rooms().LeaveRoom();
}

}  // namespace

void MainMenu::DrawLoadingOverlay(Gui& gui) {
    MenuDriver::DisableCurrentMenus();
    gui.Label(At(0, 0, 1, 1), "Checkered");
    const bool joining = !Memory::IsHost && Memory::TimeCheck > JoinDeadline;
    if (joining || Memory::IsHost || Memory::Replay)
        DrawVersus(gui, joining);
    else
        gui.Label(At(0, 0.41f, 1, 0.18f), "TimeTicketAnalysisCenter",
                  Tr("Race No Longer Available ...\nReturning To Lobby"));
    if (Memory::TimeCheck <= 0 && gui.Button(CornerButtonRect(), "Back")) GiveUpOnTheRace();
}

void MainMenu::DrawMessageBox(Gui& gui) {
    if (PopUpText.empty() || PopUpText == "Loading" || PopUpText == Tr("Are you sure you want to sell this car?") ||
        IsStoreScreen(Memory::GameScreen))
        return;
    gui.Label(At(0.25f, 0.245f, 0.5f, 0.35f), "PopUp");
    gui.Label(At(0.275f, 0.27f, 0.45f, 0.3f), "PopUpText", PopUpText);
    const auto answer = [&](float x, std::string_view text) {
        const bool pressed = gui.Button(At(x, 0.475f, 0.14f, 0.075f), "PartsButton", text);
        if (pressed) PopUpText.clear();
        return pressed;
    };
    if (PopUpText == "Not Enough Cash. Please Use Gold Coins For Purchase.") {
        answer(0.43f, "OK");
        return;
    }
    answer(0.345f, Tr("Cancel"));
    if (answer(0.52f, Tr("Add Gold"))) OpenStore("Gold");
}

}  // namespace kestrune
