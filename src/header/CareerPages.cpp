#include "header/Header.h"

namespace kestrune {

bool Header::DrawCareerPages(Gui&) { return false; }  // TODO

}  // namespace kestrune
