#pragma once

#include "mainmenu/MainMenu.h"
#include "race/scene/TournamentClasses.h"

// The tournaments' leaderboards, as the main menu's polls last read them.
namespace kestrune {

/// The top sixteen of the series' class whose qualifying page was last open.
MainMenu::Standings& QualifyingBoard(TournamentSeries series);
/// The top ten in the class's championship.
MainMenu::Standings& PointsBoard(const TournamentClass& entry);

/// The display name, or the player id in want of one.
std::string ShownName(const Backend::LeaderboardRow& row);

void OnBackendError(const Backend::Error& error);

}  // namespace kestrune
