#pragma once

#include <array>
#include <string_view>

#include "carbuild/Build.h"

namespace kestrune {

/// The numbers that the driving model takes from a build.
struct CarSetup {
    int GearCount = 0;
    std::array<float, Build::MaxGears> GearRatios{};     ///< of gears 1 to 6
    std::array<float, Build::MaxGears - 1> GearDrops{};  ///< a gear's ratio minus that of the next
    float RearGear = 1;
    int StallRPM = 0, LaunchRPM = 0, LimitRPM = 0, ShiftRPM = 0;
    float Tune = 1, Fuel = 1, Weight = 1;  ///< multipliers of the dyno's figures
    int HorsepowerCapacity = 500;          ///< what chassis and tyres can put down

    /// A pro-tune digit that is no mode keeps the `Tune` of before.
    void ReadSetup(std::string_view build);
};

int TractionCapacity(std::string_view build);

constexpr bool IsNitrous(Adder adder) {
    return adder == Adder::NitrousPlate || adder == Adder::NitrousFogger || adder == Adder::MultiStageNitrous;
}
constexpr bool IsTurbo(Adder adder) { return adder == Adder::SingleTurbo || adder == Adder::TwinTurbo; }
constexpr bool IsCentrifugal(Adder adder) {
    return adder == Adder::BeltSupercharger || adder == Adder::CrankSupercharger;
}
/// The two blowers that stand on the intake.
constexpr bool IsTopBlower(Adder adder) { return adder == Adder::RootsBlower || adder == Adder::ScrewBlower; }
constexpr bool IsBlower(Adder adder) { return IsTopBlower(adder) || IsCentrifugal(adder); }

}  // namespace kestrune
