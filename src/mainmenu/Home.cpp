// The home screen.
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Utils.h"
#include "garage/TBOrbit.h"
#include "header/Header.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/MenuWidgets.h"
#include "platform/base/Format.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "platform/text/RichText.h"
#include "shop/paint/GetAssetBundles.h"

namespace kestrune {
namespace {

// Keeps the cast to int in range: a 32-bit int ends at 2147483647, just above this.
constexpr double LongestSale = 2e9;  ///< seconds
constexpr size_t LongestName = 18;

// Both flags must equal exactly 1; any other value counts as having no account.
bool HasAccount() { return Memory::LoggedIn == 1 && Memory::SignedUp == 1; }

/// The tournaments open on the page that the player last left them at.
void OpenWarZone() {
    MenuDriver::ActivateSub("Profile");
    MenuDriver::mainMenus->Get("RaceMenu")->SetEnabled(true);
    MenuDriver::UpdatePreviousMain("RaceMenu");
}

// Every button has a fixed height on the page, so without an account the first two places stay
// empty and the others do not move up.
void DrawNavigation(Gui& gui) {
    const auto button = [&](float y, const char* text) {
        return gui.Button(At(0.04f, y, 0.12f, 0.075f), "PartsButton", Tr(text));
    };
    gui.Label(At(0.0125f, 0.138f, 0.175f, 0.589f), "BasicButton");
    // The account test comes first, so the button is neither drawn nor pressable without one.
    if (HasAccount() && button(0.265f, "TEAM SETTINGS")) MenuDriver::ActivateSub("NameMenu");
    if (HasAccount() && button(0.355f, "WAR ZONE")) OpenWarZone();
    if (button(0.445f, "ACCOUNT")) MenuDriver::ActivateSub("AccountsMain");
    if (button(0.535f, "HOW TO PLAY")) MenuDriver::ActivateOther("Help0");
    if (button(0.625f, "GAME SETTINGS")) MenuDriver::ActivateSub("SettingsPage");
}

// The middle of the page is two columns of a tall and a low card.
constexpr float LeftColumn = 0.22f, RightColumn = 0.48f;

void TallCard(Gui& gui, float x, const char* heading) {
    gui.Label(At(x, 0.138f, 0.23f, 0.355f), "BasicButton");
    gui.Label(At(x, 0.145f, 0.23f, 0.27f), "HomeHeading", Tr(heading));
}

void LowFrame(Gui& gui, float x) { gui.Label(At(x, 0.512f, 0.23f, 0.215f), "BasicButton"); }

void LowCard(Gui& gui, float x, const std::string& heading) {
    LowFrame(gui, x);
    gui.Label(At(x, 0.525f, 0.23f, 0.215f), "HomeHeading", heading);
}

bool CardButton(Gui& gui, float x, float y, const std::string& text) {
    return gui.Button(At(x + 0.035f, y, 0.16f, 0.075f), "PartsButton", text);
}

void DrawMyCars(Gui& gui) {
    TallCard(gui, LeftColumn, "My Cars");
    // Drawn into a variable before the test below, so that both the picture and the button appear
    // in each event. Joining the two calls with || would skip the second one whenever the first
    // was pressed.
    const bool picture = gui.Button(At(0.27f, 0.24f, 0.14f, 0.13f), "MyCars");
    if (!CardButton(gui, LeftColumn, 0.4f, Tr("MY CARS")) && !picture) return;
    MenuDriver::ActivateMain("GarageMyCars");
    MenuDriver::UpdateGameSubScreen("");
}

std::string GetSalesCountdownTimer() {
    // Clamping comes before the cast, so a sale that has run out shows as zero and a huge value
    // cannot overflow the int.
    return Utils::TimeToColonSeparated(static_cast<int>(std::clamp(Memory::SalesCountdown, 0.0, LongestSale)));
}

/// Over the news. True when the player asks for the cars on sale.
bool DrawSale(Gui& gui) {
    LowCard(gui, LeftColumn, "Sale Timer: " + GetSalesCountdownTimer());
    const bool pressed = CardButton(gui, LeftColumn, 0.6f, "VEHICLES");
    // Only the position and height are used. The height then serves as the width too, which keeps
    // the badge square whatever the screen's proportions.
    const Rect badge = At(0.255f, 0.6f, 0, 0.075f);
    gui.Label({badge.x, badge.y, badge.height, badge.height}, "PartsButtonSale");
    return pressed;
}

// Shows one state of the card, in order of urgency: outdated game, running download, not logged
// in, then the news. The first three return false, so the sale can be reached only by a logged-in
// player with a current game and no download message.
bool DrawNews(Gui& gui) {
    const bool outdated = Header::invalidOnlineGameVersion,
               downloading = !GetAssetBundles::DownloadAssetBundleMessage.empty();
    if (outdated) {
        LowFrame(gui, LeftColumn);
        gui.Label(At(0.23f, 0.54f, 0.22f, 0.15f), "NewsAlertOrange",
                  Tr("A New Version of Vivudevo is Available!\n\nPlease Visit The App Store to Update and Continue "
                     "Online Racing."));
        return false;
    }
    LowCard(gui, LeftColumn, Tr("Game News"));
    if (downloading) {
        gui.Label(At(0.23f, 0.55f, 0.22f, 0.15f), "NewsAlertWhite", GetAssetBundles::DownloadAssetBundleMessage);
        return false;
    }
    if (Memory::LoggedIn != 1) {
        gui.Label(At(0.22f, 0.512f, 0.22f, 0.215f), "News", Tr("Not Logged In"));
        return false;
    }
    gui.Label(At(0.23f, 0.57f, 0.22f, 0.15f), "Top10", Memory::News);
    // The sale card covers the same frame as the news, so it has to be drawn after it. With no
    // cars on sale, DrawSale is not called and the news stays visible.
    return !MainMenu::NewCarSales.empty() && DrawSale(gui);
}

void DrawBoard(Gui& gui, const Header::Board& board, float rankX, float nameX) {
    // Rows go down in steps of 0.038 from 0.238, so a tenth row stands at 0.58. The loop sets no
    // limit of its own; the length of the board decides.
    for (float y = 0.238f; const auto& [name, position] : board) {
        std::string shown = name;
        // Leaves printable ASCII only. Doing this before the cut to LongestName means that the cut
        // counts whole characters and cannot split a multi-byte one.
        std::erase_if(shown, [](char c) { return c < ' ' || c > '~'; });
        // Positions count from 0, so a stored 0 reads "1.".
        gui.Label(At(rankX, y, 0.05f, 0.05f), "News", fmt::format("{}.", position + 1));
        // The comparison uses the untouched name; the filtered and shortened copy could miss the
        // player's own row or match another's. Tags are escaped after the cut, so the cut cannot
        // break an escape.
        gui.Label(At(nameX, y, 0.15f, 0.05f), name == Memory::UserName ? "Top10-Green" : "Top10",
                  EscapeTags(shown.substr(0, LongestName)));
        y += 0.038f;
    }
}

void DrawLists(Gui& gui) {
    const bool topTen = MainMenu::WhichList == 0;
    gui.Label(At(0.74f, 0.145f, 0.19f, 0.27f), "HomeHeading", Tr(topTen ? "Top 10 List" : "Driver Rank"));
    topTen ? DrawBoard(gui, Header::TheListHighScores, 0.738f, 0.777f)
           : DrawBoard(gui, Header::TheListMyScores, 0.745f, 0.79f);
    // Integer division gives whole pixels: a width of 1000 makes the arrow 33 wide.
    const Vec2 arrow{static_cast<float>(Screen::Width() / 30), static_cast<float>(Screen::Height() / 8)};
    for (const auto& [x, style] : {std::pair(0.726f, "LeftArrow"), std::pair(0.912f, "RightArrow")}) {
        const Rect place = At(x, 0.395f, 0, 0);
        // With only two lists, the left and right arrows do the same thing: each flips between 0
        // and 1.
        if (gui.Button({place.x, place.y, arrow.x, arrow.y}, style))
            MainMenu::WhichList = MainMenu::WhichList == 1 ? 0 : 1;
    }
}

}  // namespace

// Runs for each GUI event. The backdrop goes first because later labels are laid over it, and each
// frame is drawn before the buttons that stand on it.
void MainMenu::DrawHome(Gui& gui) {
    Memory::FullScreen = false;
    TBOrbit::Skip = true;
    gui.Label(At(0, 0, 1, 1), "Checkered");
    DrawNavigation(gui);
    DrawMyCars(gui);

    TallCard(gui, RightColumn, "Buy New Car");
    if (gui.Button(At(0.52f, 0.245f, 0.15f, 0.13f), "NewCar")) EnterDealership(DealershipEntry::Picture);
    if (CardButton(gui, RightColumn, 0.4f, Tr("DEALERSHIP"))) EnterDealership(DealershipEntry::Button);
    // DrawNews is called for its drawing as much as for its answer, so it must run in every event.
    if (DrawNews(gui)) EnterDealership(DealershipEntry::Sale);
    LowCard(gui, RightColumn, Tr("Spectator Mode"));
    if (CardButton(gui, RightColumn, 0.6f, Tr("WATCH LIVE"))) MenuDriver::ActivateMain("RaceSpectator");

    gui.Label(At(0.74f, 0.138f, 0.19f, 0.589f), "BasicButton");
    gui.Label(At(0.74f, 0.195f, 0.19f, 0.05f), "News",
              FormatDate(static_cast<int64_t>(Time::Unix())) + Tr(" - Resets 7pm EST"));
    // Without an account the column keeps its frame and date, but has neither arrows nor the
    // button for a race.
    if (HasAccount()) {
        DrawLists(gui);
        DrawRaceSpot(gui);
    } else {
        gui.Label(At(0.74f, 0.145f, 0.19f, 0.27f), "Heading", Tr("Top 10 List"));
        gui.Label(At(0.74f, 0.428f, 0.19f, 0.05f), "News", Tr("Not Logged In"));
    }
    DrawWideBar(gui, "DealerMainNew", [] { EnterDealership(DealershipEntry::Bar); });
}

}  // namespace kestrune
