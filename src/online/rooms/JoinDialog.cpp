/*
 * Fills in the custom tournament's join parameters and name, then raises the pop-up's flag.
 */
#include "mainmenu/MainMenu.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Strings.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {

void MainMenu::PrepareDisplayPopUpDialog(const ListedRace& tournament) {
    constexpr size_t CodeLength = 4;
    const std::string_view name = tournament.name;
    // "1234Cup" passes, with four digits and its first "C" at index 4; "123" and "12C4" change
    // nothing.
    if (!IsAllDigits(name.substr(0, CodeLength)) || name.find('C') != CodeLength) return;
    RaceCustomWarzone::clientRaceParameters = RoomList::CreateJoinRoomParameters(tournament);
    RaceCustomWarzone::customTournamentName = tournament.name;
    isDisplayingPopUpDialog = true;
}

}  // namespace kestrune
