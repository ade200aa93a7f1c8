#include "mainmenu/MainMenu.h"

namespace kestrune {

void MainMenu::DrawTournamentPages(Gui&) {}  // TODO

void MainMenu::ReadLeaderBoard() {}  // TODO

void MainMenu::ReadPoints() {}  // TODO

}  // namespace kestrune
