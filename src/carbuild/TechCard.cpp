#include "carbuild/TechCard.h"

#include "carbuild/Dyno.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"

namespace kestrune {
namespace {

/// The highest value that a class allows in a field of the build.
struct Limit {
    Field field;
    int most;
};

/// The most horsepower that a class allows, by the figure that it goes by.
struct PowerLimit {
    const int* figure = nullptr;  ///< none: no limit
    int most = 0;

    bool Kept() const { return !figure || *figure <= most; }
};

struct ClassRules {
    bool steelBody = true;
    bool proMod = false;
    PowerLimit power;
    std::vector<Limit> limits;
};

// The header's figure for the current build, and the dyno helper's last one, which the check does not wait for.
const int* const HeaderHorsepower = &Memory::Horsepower;
const int* const DynoHorsepower = &Dyno::hpnew;

constexpr Limit NoWheelieBars{Build::WheelieBars, 0};
constexpr Limit NoTubeChassis{Build::RollCage, 6};
constexpr Limit Stall8000{Build::StallRpm, 80};

const ClassRules Classes[] = {
    // Ultra Street
    {.power = {DynoHorsepower, 1000},
     .limits = {{Build::Fuel, 2}, {Build::RearSuspension, 1}, {Build::StallRpm, 60}, NoWheelieBars, NoTubeChassis}},
    // Nitrous X
    {.limits = {Stall8000,
                {Build::WeightReduction, 0},
                {Build::GearCount, 3},
                {Build::PowerAdder, 1},
                NoWheelieBars,
                NoTubeChassis,
                {Build::EngineBlock, 1}}},
    // x275
    {.power = {HeaderHorsepower, 1200}, .limits = {NoWheelieBars, {Build::Fuel, 4}, Stall8000, NoTubeChassis}},
    // Outlaw Drag Radial
    {.power = {DynoHorsepower, 2100}, .limits = {NoWheelieBars, Stall8000, NoTubeChassis}},
    // No Time
    {},
    // Outlaw Pro Mod
    {.steelBody = false, .proMod = true, .limits = {Stall8000, {Build::Fuel, 6}}},
    // Insane Pro Mod
    {.steelBody = false, .proMod = true},
    // Radial vs World
    {.proMod = true, .limits = {NoWheelieBars}},
};

}  // namespace

bool TechCard::CheckTechCard(int classNum) {
    MenuDriver::ActivateHelperScript("Dyno");
    return RunCheck(classNum);
}

bool TechCard::RunCheck(int classNum) {
    if (classNum < 1 || classNum > std::ssize(Classes)) return false;
    const ClassRules& rules = Classes[classNum - 1];
    const auto kept = [](const Limit& limit) { return limit.field.Read(Memory::VehicleID) <= limit.most; };
    return std::ranges::all_of(rules.limits, kept) && rules.power.Kept() &&
           ((rules.steelBody && Memory::IsSteelBody()) || (rules.proMod && Memory::IsProMod()));
}

}  // namespace kestrune
