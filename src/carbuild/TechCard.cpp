#include "carbuild/TechCard.h"

#include "carbuild/Dyno.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"

namespace kestrune {
namespace {

/// The highest value that a class allows in a field of the build. A field that does not hold digits fails.
struct Limit {
    Field field;
    int most;

    bool Kept(std::string_view build) const { return field.TryRead(build).value_or(most + 1) <= most; }
};

/// A digit that a class compares as a character: it must be one of `values`, or none of them.
struct Digit {
    Field field;
    std::string_view values;
    bool among;

    bool Kept(std::string_view build) const {
        const std::string_view digit = field.Text(build);
        return !digit.empty() && (values.find(digit.front()) != std::string_view::npos) == among;
    }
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
    std::vector<Digit> digits;

    bool Kept(std::string_view build) const {
        const auto kept = [build](const auto& rule) { return rule.Kept(build); };
        return std::ranges::all_of(limits, kept) && std::ranges::all_of(digits, kept) && power.Kept();
    }
};

// The header's figure for the current build, and the dyno helper's last one, which the check does not wait for.
const int* const HeaderHorsepower = &Memory::Horsepower;
const int* const DynoHorsepower = &Dyno::hpnew;

constexpr Digit NoWheelieBars{Build::WheelieBars, "0", true};
constexpr Digit NoTubeChassis{Build::RollCage, "789", false};
constexpr Limit Stall8000{Build::StallRpm, 80};

const ClassRules Classes[] = {
    // Ultra Street
    {.power = {DynoHorsepower, 1000},
     .limits = {{Build::Fuel, 2}, {Build::RearSuspension, 1}, {Build::StallRpm, 60}},
     .digits = {NoWheelieBars, NoTubeChassis}},
    // Nitrous X
    {.limits = {Stall8000, {Build::WeightReduction, 0}, {Build::GearCount, 3}, {Build::PowerAdder, 1}},
     .digits = {NoWheelieBars, NoTubeChassis, {Build::EngineBlock, "23", false}}},
    // x275
    {.power = {HeaderHorsepower, 1200},
     .limits = {{Build::Fuel, 4}, Stall8000},
     .digits = {NoWheelieBars, NoTubeChassis}},
    // Outlaw Drag Radial
    {.power = {DynoHorsepower, 2100}, .limits = {Stall8000}, .digits = {NoWheelieBars, NoTubeChassis}},
    // No Time
    {},
    // Outlaw Pro Mod
    {.steelBody = false, .proMod = true, .limits = {Stall8000, {Build::Fuel, 6}}},
    // Insane Pro Mod
    {.steelBody = false, .proMod = true},
    // Radial vs World
    {.proMod = true, .digits = {NoWheelieBars}},
};

}  // namespace

bool TechCard::CheckTechCard(int classNum) {
    MenuDriver::ActivateHelperScript("Dyno");
    return RunCheck(classNum);
}

bool TechCard::RunCheck(int classNum) {
    if (classNum < 1 || classNum > std::ssize(Classes)) return false;
    const ClassRules& rules = Classes[classNum - 1];
    return rules.Kept(Memory::VehicleID) &&
           ((rules.steelBody && Memory::IsSteelBody()) || (rules.proMod && Memory::IsProMod()));
}

}  // namespace kestrune
