#include "header/Header.h"

namespace kestrune {

void Header::StepTournament() {}  // TODO

bool Header::DrawBracketPage(Gui&) { return false; }  // TODO

void Header::DrawHeaderStatus(Gui&) {}  // TODO

}  // namespace kestrune
