/*
 * Draws the overlays that cover the whole screen: the save conversion and ban panel, the update
 * dialog, the message box and the loading wheel. Each dims the screen, draws its own content and
 * blocks input to what lies below. They share `Memory::FullScreen`, which an overlay must release
 * when it goes. Messages pass through a queue: `Tell` adds to it, and `ShowWaiting` opens one box
 * at a time from its front.
 */
#include "core/Overlays.h"

#include <fmt/format.h>

#include "carbuild/GarageSaves.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/SceneNames.h"
#include "header/Header.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

constexpr int OverlayDepth = -2;  ///< in front of every screen
constexpr float ProgressSteps = 64;
constexpr char BanNotice[] =
    "This account has been banned permanently(CHEATING INFRACTION). \nYou may restart the game and create a new "
    "account.";

Rect WholeScreen() { return At(0, 0, 1, 1); }

// Also sets the skin and the depth, so it must come before anything else that an overlay draws.
void DimScreen(Gui& gui) {
    gui.Use("GUI_Default", OverlayDepth);
    gui.Label(WholeScreen(), "Scrim");
}

void DrawPanel(Gui& gui, std::string_view message) {
    DimScreen(gui);
    gui.Label(At(0.22f, 0.28f, 0.56f, 0.42f), "PopUp");
    gui.Label(At(0.25f, 0.31f, 0.5f, 0.25f), "Message", message);
}

void OpenStorePage() {
    // Elsewhere the button does nothing. On a phone, the address is the store's page followed by
    // the application's id.
    if (!Device::IsPhone()) return;
    const auto& page = Device::Kind() == DeviceKind::Android ? Settings::AndroidStorePage : Settings::IosStorePage;
    Device::OpenUrl(page() + Settings::ApplicationId());
}

}  // namespace

void update_loading::OnStart() { Memory::BackendLoadScreen = &Owner(); }

// Decides once a frame whether the overlay shows; `OnGui` only reads the result.
void update_loading::OnFrame() {
    const bool converting =
        !GarageSaves::loadingData && !GarageSaves::conversion_successful && GarageSaves::saveVersion != 1;
    shown_ = converting && Memory::LoggedIn == 1 && !Memory::sim_edition;
    if (shown_) {
        Memory::FullScreen = holdsScreen_ = true;
        // Once set here it stays set, even if the ban flag is cleared later.
        bancheck |= Memory::isBanned;
    } else if (holdsScreen_ && !Memory::BackendServiceNotAvail) {
        // The overlay logs no one in: a signed-up player whose login the backend has ended stays logged out.
        Memory::FullScreen = holdsScreen_ = false;
    }
}

void update_loading::OnGui(Gui& gui) {
    if (!shown_) return;
    if (Memory::isBanned) {
        DrawPanel(gui, BanNotice);
    } else {
        DrawPanel(gui, GarageSaves::t.empty() ? Tr("Loading account data") : GarageSaves::t);
        gui.Label(At(0.34f, 0.08f, 0.32f, 0.16f), "Logo");
        // The bar takes a fraction: a `LastVID` of 16 fills a quarter of it. The divisor is a
        // float, so the fraction is not cut to 0.
        gui.ProgressBar(At(0.28f, 0.6f, 0.44f, 0.03f), GarageSaves::LastVID / ProgressSteps);
    }
    gui.BlockInput(WholeScreen());
}

void UpdateGameDialog::OnStart() { Memory::FullScreen = true; }

void UpdateGameDialog::OnGui(Gui& gui) {
    DrawPanel(gui, fmt::format("<color=red>V.{} <</color> <color=green>V.{}</color>",
                               Format(Memory::gameVersion, "0.00"), Format(Header::onlineVersion, "0.00")));
    gui.Label(At(0.25f, 0.3f, 0.5f, 0.09f), "Title", Tr("Update Available"));
    // Destroying the owner leads to `OnDestroy`, which gives the screen back. "Update" leaves the
    // dialog open.
    if (gui.Button(At(0.29f, 0.58f, 0.19f, 0.08f), "Button", Tr("Play Offline"))) Owner().Destroy();
    if (gui.Button(At(0.52f, 0.58f, 0.19f, 0.08f), "MainButton", Tr("Update"))) OpenStorePage();
    gui.BlockInput(WholeScreen());
}

void UpdateGameDialog::OnDestroy() { Memory::FullScreen = false; }

void InfoMessageHandler::Tell(std::string text) {
    Log::Info("Told the player: {}", text);
    // Compares only with messages still in the queue. One on display has already left it, so the
    // same text can be queued again behind it.
    if (std::ranges::find(waiting, text) == waiting.end()) waiting.push_back(std::move(text));
}

void InfoMessageHandler::ShowWaiting() {
    if (waiting.empty() || Scenes::Current() != SceneName::Menu || World::FindComponent<InfoMessageHandler>()) return;
    if (const Handle<Object> box = Instantiate("InfoMessageModal"))
        if (const auto handler = box->Get<InfoMessageHandler>()) handler->SetInfoText(waiting.front());
    // Removed even if the box could not be made, so that one failure does not hold up the messages
    // behind it.
    waiting.pop_front();
}

void InfoMessageHandler::OnGui(Gui& gui) {
    DrawPanel(gui, InfoText);
    if (gui.Button(At(0.42f, 0.58f, 0.16f, 0.08f), "MainButton", Tr("OK"))) {
        Memory::FullScreen = false;
        Owner().Destroy();
    }
    gui.BlockInput(WholeScreen());
}

void UIImageSpinner::OnStart() { Memory::FullScreen = isLoading = true; }

// The angle builds up in the owner's own rotation, from which `OnGui` reads it.
void UIImageSpinner::OnFrame() { Owner().Rotate(-2.f * dirClockwise); }

void UIImageSpinner::OnGui(Gui& gui) {
    DimScreen(gui);
    gui.BlockInput(WholeScreen());
    // Both sides come from the height, so the wheel stays square on a screen of any shape: 1080
    // high gives 172.8.
    const float side = 0.16f * Screen::Height();
    const Vec2 centre = WholeScreen().Center();
    const auto turned = gui.Rotated(-Owner().LocalEuler().z, centre);
    gui.Label({centre.x - side / 2, centre.y - side / 2, side, side}, "Spinner");
}

void UIImageSpinner::OnDestroy() { Memory::FullScreen = isLoading = false; }

}  // namespace kestrune
