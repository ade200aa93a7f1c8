#include "mainmenu/MainMenu.h"

namespace kestrune {

void MainMenu::EnterDealership(DealershipEntry) {}  // TODO

void MainMenu::LeaveDealership() {}  // TODO

void MainMenu::DrawDealership(Gui&) {}  // TODO

void MainMenu::HideRealRacers() {}  // TODO

}  // namespace kestrune
