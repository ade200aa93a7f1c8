#include "race/modes/RaceMenu.h"

namespace kestrune {

void RaceMenu::LoadCustomWarzone() {}  // TODO

void RaceMenu::DrawQualifyingPanel(Gui&) {}  // TODO

}  // namespace kestrune
