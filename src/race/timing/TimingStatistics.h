#pragma once

#include <string>

#include "core/Lane.h"

namespace kestrune {

/// One lane's figures of a run, as a slip prints them and a replay keeps them. Seconds and miles per hour;
/// 0 means that the mark was not reached.
struct TimingStatistics {
    kestrune::Lane Lane = kestrune::Lane::None;
    float DialIn = 0;
    float ReactionTime = 0;  ///< negative when the car left before green
    float SixtyFootTime = 0;
    float EighthMileTime = 0;
    float EighthMileMPH = 0;
    float QuarterMileTime = 0;
    float QuarterMileMPH = 0;
    float OffDial = 0;
    float Package = 0;
    std::string FinishMargin;
};

}  // namespace kestrune
