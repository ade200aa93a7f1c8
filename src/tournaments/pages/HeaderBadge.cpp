// The badge in the middle of the header: the tournament that the player is in, or else the licence.
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "race/modes/RaceMenu.h"
#include "tournaments/ladder/Ladder.h"
#include "tournaments/state/Schedule.h"

namespace kestrune {
namespace {

/// By `Memory::LicenseClass`.
constexpr std::array LicencePlates{"TitleRed", "TitleYellow", "TitleOrange", "TitleGreen", "TitleBlue", "TitleSilver"};

Rect BadgeArea() { return At(-0.13f, 0, 0.26f, 0.064f * 1.77f).Moved(static_cast<float>(Screen::Width() / 2), 0); }

/// A badge leads nowhere from the tournament pages, nor from the dealership, where the current car is a model on show.
bool DrawBadgeButton(Gui& gui, const std::string& style) {
    return gui.Button(BadgeArea(), style) && Memory::GameScreen != "Profile" &&
           !Contains(Memory::GameSubScreen, "Race") && !Memory::IsOnAnyDealershipScreen();
}

bool IsRacing(const SeriesState& series, bool isCompetitor) {
    return isCompetitor && !(series.statistic && series.statistic->Eliminated()) && IsRacedRound(series.roundNumber);
}

/// `type` is the sub-screen of a class's round page.
void ActivateWarzoneRaceMenu(const std::string& type) {
    MenuDriver::ActivateMain("RaceMenu");
    MenuDriver::ActivateSub("Profile");
    MenuDriver::ActivateRacing(type);
}

void DrawHeaderWarzoneStatus(Gui& gui, const std::string& tournamentName, bool isInLeftWarzoneTournament) {
    const int round = (isInLeftWarzoneTournament ? Memory::leftSeries : Memory::rightSeries).roundNumber;
    if (DrawBadgeButton(gui, fmt::format("{}TournamentRound{}{}", tournamentName, round, Header::buttonToUse)))
        ActivateWarzoneRaceMenu(GetWarzoneTypeFrom(Memory::RaceStatus));
}

/// The tournament's page, or the screen on which tournaments are hosted and joined if the player is in none.
void ActivateCustomRaceSubMenu() {
    MenuDriver::ActivateMain("RaceMenu");
    RaceMenu::LoadCustomWarzone();
}

std::string CustomBadgeStyle(int round) {
    if (round == 0) return "CustomTournamentFilling";
    if (round == 1) return "CustomTournamentIsStarting" + Header::buttonToUse;
    return fmt::format("CustomTournamentRound{}{}", round, Header::buttonToUse);
}

void DrawHeaderCustomTournamentStatus(Gui& gui) {
    const int round = Memory::customTournamentRoundNumber;
    if (round >= 0 && round <= ChampionRound && DrawBadgeButton(gui, CustomBadgeStyle(round)))
        ActivateCustomRaceSubMenu();
}

/// A plate without an action.
void DrawHeaderLicenseClass(Gui& gui) {
    if (Memory::LicenseClass >= 0 && Memory::LicenseClass < std::ssize(LicencePlates))
        gui.Label(BadgeArea(), LicencePlates[Memory::LicenseClass]);
}

}  // namespace

void Header::DrawHeaderStatus(Gui& gui) {
    const bool left = IsRacing(Memory::leftSeries, MainMenu::isLeftTournamentCompetitor);
    const bool right = IsRacing(Memory::rightSeries, MainMenu::isRightTournamentCompetitor);
    if (const std::string name = GetTournamentName(Memory::RaceStatus); (left || right) && !name.empty()) {
        DrawHeaderWarzoneStatus(gui, name, left);
    } else if (Memory::ActivateCustomTournamentStatusHeader) {
        DrawHeaderCustomTournamentStatus(gui);
    } else {
        DrawHeaderLicenseClass(gui);
    }
}

}  // namespace kestrune
