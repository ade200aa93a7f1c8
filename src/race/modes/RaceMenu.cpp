/*
 * Runs the race hub's page for the current mode: the line with its count or licence, the button
 * that opens it and the bars below. The pager's page number ties these together, as it indexes
 * RaceModes both for the line and for the mode that is opened. Touches, the warning's timer and
 * the live counts are handled once a frame, while the gliding of the lists and the drawing happen
 * on each GUI event.
 */
#include "race/modes/RaceMenu.h"

#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "platform/input/SwipePager.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"
#include "race/modes/RaceHubBars.h"
#include "race/modes/RaceModes.h"

namespace kestrune {
namespace {

/// By licence.
constexpr std::array<std::string_view, 6> LicenseNames{"Novice", "Street", "Pro", "Super Pro", "Advanced ET", "Top ET"};
constexpr int TopLicense = static_cast<int>(License::Top);

// Guards the indexing of LicenseNames, which therefore needs a name for each class up to the top
// one.
bool HasKnownLicense() { return Memory::LicenseClass >= 0 && Memory::LicenseClass <= TopLicense; }

void SetStyles(Gui& gui) {
    gui.Use("GUI_Main", 4);
    gui.SetFontSize({"PartsButton", "PartsButtonInverse"}, 12);
    gui.SetFontSize("MainTitleSmall", 15);
    gui.SetFontSize({"AnalysisBody", "AnalysisBodyGreen", "AnalysisBodyLeft", "Top10", "Top10-Green", "News",
                     "NewsAlertOrange", "NewsAlertWhite", "NewsAlertBlue", "TableRowSelected", "CashLabel",
                     "TableRowSelectedCenter", "TableRow", "AnalysisBodyLeftRed", "GoldLabel"},
                    16);
    gui.SetFontSize({"TimeslipTextCenter", "MainTitle", "MainTitleLeft", "Heading", "HeadingLeft"}, 18);
    gui.SetFontSize({"PopUpText", "PopUp", "DollarText", "ForSaleText"}, 19);
    gui.SetFontSize({"TimeTicketAnalysis", "TimeTicketAnalysisCenter", "HomeHeading"}, 20);
    gui.SetFontSize({"VsTextShadow", "VsText"}, 30);
}

std::string LicenseLine() {
    if (!HasKnownLicense()) return {};
    // The top class must leave here, because the next line reads the name one above the licence
    // held: class 1, Street, announces Pro.
    if (Memory::LicenseClass == TopLicense) return Tr("No Licensing Passes Required, Top Ranking Achieved!");
    return Tr(fmt::format("Next License Class Test... {}", LicenseNames[Memory::LicenseClass + 1]));
}

std::string CountLine(const RaceMode& mode) {
    const bool inLobby = Rooms().State() == RoomState::InLobby && !Rooms().IsOffline();
    if (mode.countsOnlyInLobby && !inLobby) return Tr(mode.place);
    // The number stays outside the translated text, so that the same phrase serves every plural
    // count. One race gives "1 Race in Bracket", three give "3 Races in Bracket".
    return std::to_string(*mode.count) +
           Tr(fmt::format(" {}{} in {}", mode.counted, *mode.count == 1 ? "" : "s", mode.place));
}

void Open(int page) {
    // This page's key is empty, so it has to branch off before ActivateRacing.
    if (page == CustomTournamentPage) return RaceMenu::LoadCustomWarzone();
    if (page == LicensePage && Memory::LicenseClass >= TopLicense) return;
    MenuDriver::ActivateRacing(RaceModes[page].key);
    // The multi-player lobbies share one scroll position, so without this a list would open where
    // the last one was left.
    if (page >= FirstMultiPlayerPage) RaceMenu::scrollPosition = {};
}

void DrawModeTile(Gui& gui) {
    // The cast cuts off the fraction, so a pager at 4.7 still shows and opens page 4. The check
    // after it keeps the table index in bounds.
    const int page = static_cast<int>(SwipePager::CurrentPage);
    if (page < 0 || page >= std::ssize(RaceModes)) return;
    gui.Label(At(0, 0.6975f, 1, 0.12f), "PlayerCount",
              page == LicensePage ? LicenseLine() : CountLine(RaceModes[page]));
    // It lies over the button that is painted on the pager's picture.
    if (gui.Button(At(0.635f, 0.5f, 0.2f, 0.2f), "Blank")) Open(page);
}

}  // namespace

void RaceMenu::OnWake() {
    Rooms().SetSceneFollowing(true);
    // Holds only until OnGui, which sets the name from UserName on every event.
    if (Rooms().PlayerName().empty()) Rooms().SetPlayerName("Guest" + std::to_string(Random::Int(1, 9999)));
    PartIndex = 1;
}

void RaceMenu::OnSwitchOn() {
    // An unknown licence leaves the earlier text as it was.
    if (HasKnownLicense()) Memory::LicenseClassText = fmt::format(" - {} License", LicenseNames[Memory::LicenseClass]);
}

void RaceMenu::OnFrame() {
    HandleTouchScreen();
    HandleFlashingText();
    UpdateNumberOfPlayersInRaces();
}

void RaceMenu::OnGui(Gui& gui) {
    GlideScrolling();
    SetStyles(gui);
    Memory::FullScreen = false;
    TBOrbit::Skip = true;
    Rooms().SetPlayerName(Memory::UserName);

    if (MenuDriver::lastActiveMainMenuScript == "RaceMenu") gui.Label(At(0, 0.044f, 1, 0.72f), "CityBackground");
    if (!Memory::GameSubScreen.empty()) {
        DrawQualifyingPanel(gui);
    } else if (Memory::GameScreen != "Profile") {
        DrawModeTile(gui);
    }
    // Comes after the tile, since a press in the bars can change the page and the sub-screen that
    // the tile reads.
    DrawRaceHubBars(gui);
}

}  // namespace kestrune
