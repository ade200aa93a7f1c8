/*
 * Runs the main menu's life cycle and decides what it shows. OnStart sets up the polling of
 * standings, OnFrame advances the timers and picks the news line, and OnGui passes through a
 * series of gates before it hands over to the page that fits Memory::GameScreen. Pages change
 * screens through MenuDriver, and the dispatch follows the screen name in Memory.
 */
#include "mainmenu/MainMenu.h"

#include <algorithm>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "core/ScreenNames.h"
#include "garage/TBOrbit.h"
#include "mainmenu/MenuWidgets.h"
#include "mainmenu/dealership/Catalogue.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

// In seconds
constexpr double PollInterval = 10;
// Time in the disconnecting state before OnFrame calls Disconnect itself.
constexpr float LongestDisconnect = 30;
// Half of the news line's cycle: this long hidden, then this long shown.
constexpr float NewsTurn = 10;

// An urgent item wins over the usual one, and the built-in line serves when neither title is
// found. Only that last line is translated; the bodies are used as they came.
std::string PickWarzoneNews() {
    const auto& news = Memory::newsFromBackend;
    const auto titled = [&](const char* title) { return std::ranges::find(news, title, &Backend::NewsItem::title); };
    if (const auto urgent = titled("WarzoneUrgent"); urgent != news.end())
        return "<color=#ffc72a>" + urgent->body + "</color>";
    if (const auto usual = titled("Warzone"); usual != news.end()) return usual->body;
    return Tr("Bracket Races are run hourly from 11PM EST to 7PM EST");
}

void DrawNavigationBar(Gui& gui) {
    Memory::FullScreen = false;
    TBOrbit::Skip = true;
    gui.Label(At(0, 0, 1, 1), "Checkered");
    DrawWideBar(gui, "HomeMainNew", [] { MenuDriver::ActivateOther("Main"); });
}

/// The help pages that stand on the menu's backdrop: all but the account's.
constexpr std::string_view HelpPagesWithBar[] = {"Help0", "Help1", "Help2", "Help3", "Help4", "Help5", "Help6"};

bool HasNavigationBar(std::string_view screen) {
    return IsStoreScreen(screen) || screen == "AccountsMain" || std::ranges::count(HelpPagesWithBar, screen) > 0;
}

}  // namespace

void MainMenu::OnWake() { Memory::LoadingText.clear(); }

void MainMenu::OnStart() {
    // The first read comes after one full interval, not at once.
    Repeat(PollInterval, PollInterval, ReadLeaderBoard);
    Repeat(PollInterval, PollInterval, ReadPoints);
    Catalogue::ShowAll();
    HideRealRacers();
    NewCarArrayPosition = 1;  // as a new menu scene finds it; every way into a list sets its own
}

void MainMenu::OnFrame() {
    const bool sideView = Memory::GameScreen == "TuneTune" && Build::ProTune.Read(Memory::VehicleID) != 0;
    // At most one of the two objects is active, and either handle may be empty.
    if (ChassisSetupHide) ChassisSetupHide->SetActive(!sideView);
    if (ChassisSetupShow) ChassisSetupShow->SetActive(sideView);

    if (Rooms().State() == RoomState::DisconnectingFromMaster) brokenOnlineStateTimer += Time::Delta();
    if (brokenOnlineStateTimer > LongestDisconnect) {
        Rooms().Disconnect();
        brokenOnlineStateTimer = 0;
    }
    if (raceForSpotTimer > 0) raceForSpotTimer -= Time::Delta();

    // Past this point only the tournaments' front page is served; on other screens the news timer
    // stands still.
    if (Memory::GameScreen != "Profile" || !Memory::GameSubScreen.empty()) return;
    warzoneNewsTimer += Time::Delta();
    // Jumping to -10 rather than 0 produces the hidden half: the timer climbs from -10 to 0
    // unseen, then from 0 to 10 in view.
    if (warzoneNewsTimer > NewsTurn) warzoneNewsTimer = -NewsTurn;
    warzoneNews = PickWarzoneNews();
}

void MainMenu::OnGui(Gui& gui) {
    // Must come before the gate below, which returns while FullScreen is set; after it, the button
    // that ends full screen would not be drawn.
    DrawFullScreenExit(gui);
    if (GoldMenu::loadingData || Memory::FullScreen || !GoldMenu::conversion_successful) return;
    if (!gSkin) {  // a new main menu draws from its second GUI event on
        gSkin = &Skin::Named("GUI_Main");
        return;
    }
    UseMainSkin(gui, guiDepth);
    if (Memory::AREnabled && Scenes::Current() == SceneName::Menu) return;
    Memory::ProcessKeyboardWorkaroundForAndroid(keyboard, guiDepth, defaultDepth);
    if (Memory::UserBanned) return;
    // The flag is not cleared here, so the switch to the garage repeats in each event while it is
    // set.
    if (Memory::ChooseACar) {
        MenuDriver::ActivateMain("GarageMyCars");
        MenuDriver::UpdateGameSubScreen("");
    }
    if (!Memory::LoadingText.empty()) return DrawLoadingOverlay(gui);

    DrawMessageBox(gui);
    if (HasNavigationBar(Memory::GameScreen))
        DrawNavigationBar(gui);
    else if (Memory::GameScreen == "Main")
        DrawHome(gui);
    else if (Memory::GameScreen == "Profile")
        DrawTournamentPages(gui);
    // Tested apart from the chain above and with the screen name read afresh, so a press that has
    // just changed the screen counts at once.
    if (IsDealershipScreen(Memory::GameScreen)) DrawDealership(gui);
    if (Memory::GameScreen == "Main") Memory::SuccessfullyLoadedGarage = true;
}

void MainMenu::OpenStore(const std::string& page) {
    // Has to precede ActivateOther, since the test depends on the screen that the player is still
    // on.
    if (IsDealershipScreen(Memory::GameScreen)) LeaveDealership();
    PopUpText.clear();
    MenuDriver::ActivateOther(page);
    MenuDriver::UpdateGameSubScreen("");
}

}  // namespace kestrune
