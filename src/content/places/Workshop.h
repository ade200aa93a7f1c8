#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

/// The garage behind the menus: a lit workshop around a turntable.
void BuildWorkshop(Object& root);

}  // namespace kestrune
