#include "carbuild/TechCard.h"

#include <climits>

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

struct ClassRules {
    bool steelBody = true;
    bool proMod = false;
    int horsepower = INT_MAX;
    std::vector<Limit> limits;
};

constexpr Limit NoWheelieBars{Build::WheelieBars, 0};
constexpr Limit NoTubeChassis{Build::RollCage, 6};
constexpr Limit Stall8000{Build::StallRpm, 80};

const ClassRules Classes[] = {
    // Ultra Street
    {.horsepower = 1000,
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
    {.horsepower = 1200, .limits = {NoWheelieBars, {Build::Fuel, 4}, Stall8000, NoTubeChassis}},
    // Outlaw Drag Radial
    {.horsepower = 2100, .limits = {NoWheelieBars, Stall8000, NoTubeChassis}},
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
    return std::ranges::all_of(rules.limits, kept) && DynoOfBuild(Memory::VehicleID).horsepower <= rules.horsepower &&
           ((rules.steelBody && Memory::IsSteelBody()) || (rules.proMod && Memory::IsProMod()));
}

}  // namespace kestrune
