#include "header/Header.h"

namespace kestrune {

void Header::StepHelpAnimations() {}  // TODO

void Header::DrawHelp(Gui&) {}  // TODO

bool Header::DrawLicensePage(Gui&) { return false; }  // TODO

}  // namespace kestrune
