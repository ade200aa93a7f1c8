#pragma once

#include <array>
#include <string_view>

namespace kestrune {

/// A car built to run close to `time`, its driver's dial-in until he has raced.
struct BracketCar {
    float time;
    std::string_view build;
};

struct CareerCars {
    BracketCar bracket;
    std::string_view headsUpBuild;
    std::array<int, 6> headsUpShiftRpm;
    std::string_view paint;
    std::string_view headsUpPaint = paint;
};

/// In the order in which a player meets them.
extern const std::array<BracketCar, 35> ComputerCars;
/// By `CareerOpponent`.
extern const std::array<CareerCars, 25> CareerOpponentCars;

}  // namespace kestrune
