#include "race/modes/RaceMenu.h"

namespace kestrune {

void RaceMenu::LoadCustomWarzone() {}  // TODO

}  // namespace kestrune
