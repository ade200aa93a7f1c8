#include "header/Header.h"

#include "carbuild/Dyno.h"
#include "core/Memory.h"
#include "platform/gui/Style.h"

namespace kestrune {

int Header::GetScaledFontSize(int baseFontSize) { return ScaledFontSize(baseFontSize); }

void Header::Dyno() { Memory::Horsepower = DynoOfBuild(Memory::VehicleID).horsepower; }

void Header::FixNegativeGold(int) {}  // TODO

void Header::FixNegativeCash(int) {}  // TODO

}  // namespace kestrune
