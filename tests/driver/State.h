#pragma once

#include "platform/base/JsonFwd.h"

namespace kestrune {

/// What the `state` command prints.
Json GameState();

}  // namespace kestrune
