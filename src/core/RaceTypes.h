#pragma once

#include "core/Lane.h"
#include "core/License.h"

namespace kestrune {

enum class TreeType { Sportsman = 1, Pro, InstantGreen };

enum class Distance { QuarterMile, EighthMile };

/// A higher value is the worse foul.
enum class FoulType { None, DidNotFinishRace, Breakout, CrossedCenterLine, RedLight, DidNotTakeTree, DidNotStage };

}  // namespace kestrune
