#include "mainmenu/MainMenu.h"

namespace kestrune {

void MainMenu::DrawTournamentPages(Gui&) {}  // TODO

}  // namespace kestrune
