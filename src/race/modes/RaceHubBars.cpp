/*
 * Draws the bar along the bottom of the race hub and its screens, and the arrows that turn the
 * hub's pages. The screen name, the sub-screen name and the pager's current page together decide
 * between the bar of the three groups and the bar of one group's modes. Drawing and acting are one
 * step: a pressed cell switches the screen within the same call. The arrows come before the hub's
 * own bar, so they work with the range left by an earlier call.
 */
#include "race/modes/RaceHubBars.h"

#include "core/MenuDriver.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/input/SwipePager.h"
#include "race/modes/RaceModes.h"

namespace kestrune {
namespace {

constexpr int CellCount = 7;

// A little under a quarter of the screen high and two pixels past its lower edge: on a screen 820
// high the bar is 200 high and starts at 622.
Rect BarRect(int x, int width) {
    const float height = static_cast<float>(Screen::Height()) / 4.1f;
    return {static_cast<float>(x), static_cast<float>(Screen::Height()) - height + 2, static_cast<float>(width),
            height};
}

// Multiplying before dividing spreads the rounding over the cells, and the extra pixel closes the
// gaps. On a width of 1000, cell 1 starts at 142 and is 143 wide, which meets cell 2 at 285.
Rect MenuPosition(int cell) { return BarRect(cell * Screen::Width() / CellCount, Screen::Width() / CellCount + 1); }

// The end is excluded. The current page is a float, so 3.5 still lies in the range from 0 to 4.
bool PageIsIn(int first, int end) { return SwipePager::CurrentPage >= first && SwipePager::CurrentPage < end; }

void SetPagerRange(int start, int maximum) {
    SwipePager::StartPage = static_cast<float>(start);
    SwipePager::MaximumPage = static_cast<float>(maximum);
}

// The sub-screen is cleared after the switch, so the new screen opens with no mode chosen, even if
// the activation set one.
void Show(void (*activate)(std::string), const char* screen) {
    activate(screen);
    MenuDriver::UpdateGameSubScreen("");
}

// The page must have a screen in RaceModes, which rules out the custom tournaments' entry, whose
// name is empty.
void ShowPage(int page) {
    Show(MenuDriver::ActivateSub, RaceModes[page].screen);
    SwipePager::CurrentPage = static_cast<float>(page);
}

void DrawGroupBar(Gui& gui, const char* singleStyle, const char* multiStyle, const char* tournamentStyle) {
    SetPagerRange(FirstSinglePlayerPage, CustomTournamentPage);
    const int cell = Screen::Width() / CellCount;
    if (gui.Button(BarRect(0, 2 * cell + 1), singleStyle)) ShowPage(FirstSinglePlayerPage);
    if (gui.Button(BarRect(2 * cell, 2 * cell + 1), multiStyle)) ShowPage(FirstMultiPlayerPage);
    if (gui.Button(BarRect(4 * cell, 2 * cell + 1), tournamentStyle)) Show(MenuDriver::ActivateSub, "Profile");
    if (gui.Button(BarRect(6 * cell, cell + 2), "BlueHome")) Show(MenuDriver::ActivateOther, "Main");
}

void DrawHubBar(Gui& gui) {
    DrawGroupBar(gui, SwipePager::CurrentPage < FirstMultiPlayerPage ? "Active_Single" : "SinglePlayerRace",
                 PageIsIn(FirstMultiPlayerPage, CustomTournamentPage) ? "Active_Multi" : "MultiPlayerRace",
                 IsOneOf(Memory::RaceStatus, {"Off", "Loading"}) ? "WarZoneOfflineSmall" : "WarZoneSmall");
}

/// A cell for each of the pages from `first` up to `end`, and the way back to the hub.
void DrawModeBar(Gui& gui, int first, int end) {
    // Six cells are for modes and the seventh leads back. The single-player pages 0 to 3 leave two
    // cells blank, while the multi-player pages 4 to 9 fill all six.
    for (int cell = 0; cell < CellCount - 1; ++cell) {
        const int page = first + cell;
        if (page >= end) {
            gui.Button(MenuPosition(cell), "BlueBlank");
        } else if (const RaceMode& mode = RaceModes[page];
                   PageIsIn(page, page + 1) || Memory::GameSubScreen == mode.key) {
            // The result is ignored, so pressing the mode already on show does not reopen it.
            gui.Button(MenuPosition(cell), mode.activeStyle);
        } else if (gui.Button(MenuPosition(cell), mode.style)) {
            ShowPage(page);
        }
    }
    if (gui.Button(MenuPosition(CellCount - 1), "RaceUpMenu")) Show(MenuDriver::ActivateMain, "RaceMenu");
}

void DrawArrows(Gui& gui) {
    // A reference, so a press moves the pager itself. The range is tested before each button, so
    // at either end that arrow is not even drawn.
    float& page = SwipePager::CurrentPage;
    if (page > SwipePager::StartPage && gui.Button(At(0.04f, 0.34f, 0.05f, 0.12f), "MenuPrev")) --page;
    if (page < SwipePager::MaximumPage && gui.Button(At(0.91f, 0.34f, 0.05f, 0.12f), "MenuNext")) ++page;
}

bool OnTournamentScreen() { return IsOneOf(Memory::GameScreen, {"Profile", "RaceCustomWarzone"}); }

}  // namespace

void DrawRaceHubBars(Gui& gui) {
    if (OnTournamentScreen()) {
        DrawGroupBar(gui, "SinglePlayerRace", "MultiPlayerRace",
                     Memory::GameSubScreen.empty() ? "Active_CustomTournament" : "WarZoneSmall");
    }
    if (Memory::GameSubScreen.empty() && !OnTournamentScreen()) DrawArrows(gui);

    const std::string& screen = Memory::GameScreen;
    const bool onHub = screen == "RaceMenu";
    if (onHub && Memory::GameSubScreen.empty()) {
        DrawHubBar(gui);
    } else if (IsOneOf(screen,
                       {"RaceMenu_single", "RacePracticeBasic", "TestTuneBasicMenu", "RacePractice", "RaceCareer"}) ||
               (onHub && SwipePager::CurrentPage < FirstMultiPlayerPage)) {
        SetPagerRange(FirstSinglePlayerPage, FirstMultiPlayerPage - 1);
        DrawModeBar(gui, FirstSinglePlayerPage, FirstMultiPlayerPage);
    } else if (IsOneOf(screen, {"RaceMenu_multi", "BracketRace", "RacePro", "RaceIndex", "RaceGrudge"}) ||
               (onHub && SwipePager::CurrentPage < CustomTournamentPage)) {
        // The range goes one page past the last cell, so that paging on from 9 can reach 10, which
        // the check below turns into a return to the hub.
        SetPagerRange(FirstMultiPlayerPage, CustomTournamentPage);
        DrawModeBar(gui, FirstMultiPlayerPage, CustomTournamentPage);
        // That page has no cell in this bar.
        if (SwipePager::CurrentPage == CustomTournamentPage) Show(MenuDriver::ActivateMain, "RaceMenu");
    }
}

}  // namespace kestrune
