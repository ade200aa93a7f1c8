#pragma once

namespace kestrune {

/// How far a lane's christmas tree has got. Replays store the numbers, and their order carries meaning.
namespace TreePhase {
enum : int {
    Idle = 0,
    SportsmanStarted = 1,
    ThirdAmber = 2,  ///< the top lamp, third from green
    SecondAmber = 3,
    FirstAmber = 4,
    Green = 5,
    Red = 6,
    ProStarted = 7,
    ProAmbers = 8,
};
}

/// Seconds from the start of a sportsman tree to its green.
inline constexpr float SportsmanGreenTime = 3.0f;

}  // namespace kestrune
