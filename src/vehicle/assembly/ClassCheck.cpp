/*
 * Decides which class a car is inspected for and whether its build keeps within that class's
 * limits. `ChooseClassCheck` turns the race mode into a class number and a rule set, and `Passes`
 * holds the car against that row of the table. Numbers start at 1, and any number without a row
 * passes unchecked.
 */
#include "vehicle/assembly/ClassCheck.h"

#include <array>
#include <limits>
#include <string>

#include "carbuild/Build.h"

namespace kestrune {
namespace {

// No int is greater, so a limit of `Any` passes every `<=` test without a special case.
constexpr int Any = std::numeric_limits<int>::max();

enum class Bodies { Steel, ProMod, Both };

struct ClassRules {
    std::string_view sticker;
    std::string_view tournament;  ///< its modes are this with " Qualifying" or " Race"
    Bodies bodies = Bodies::Steel;
    bool bars = false;
    bool tubeChassis = false;
    int fuel = Any;
    int suspension = Any;
    int stall = Any;            ///< hundreds of rpm
    bool plateNitrous = false;  ///< a small block with three gears, full weight and at most a nitrous plate
    std::array<int, 3> horsepower{Any, Any, Any};  ///< by `RuleSet`
};

// A row's place is its class number less one, so moving a row would change which class a number
// means. Limits left out are `Any`.
constexpr std::array<ClassRules, 8> Classes{{
    {"U/S", "Ultra Street", Bodies::Steel, false, false, 2, 1, 60, false, {1000, Any, Any}},
    {"N/X", "Nitrous X", Bodies::Steel, false, false, Any, Any, 80, true},
    {"x275", "x275", Bodies::Steel, false, false, 4, Any, 80, false, {1200, 1200, Any}},
    {"ODR", "ODR", Bodies::Steel, false, false, Any, Any, 80, false, {2100, 2100, Any}},
    {"N/T", "No Time", Bodies::Steel, true, true},
    {"OPM", "OPM", Bodies::ProMod, true, true, 6, Any, 80},
    {"IPM", "IPM", Bodies::ProMod, true, true},
    {"RvW", "RvW", Bodies::Both, false, true},
}};

// Guards each lookup in the table, where `number - 1` is the index.
bool IsClass(int number) { return number >= 1 && number <= std::ssize(Classes); }

/// A tournament also insists that the plate is there.
bool IsPlateNitrousCar(std::string_view build, RuleSet rules) {
    const Adder adder = Build::AdderOf(build);
    const int block = Build::EngineBlock.Read(build);
    return (adder == Adder::NitrousPlate || (adder == Adder::None && rules != RuleSet::Tournament)) && block != 2 &&
           block != 3 && Build::WeightReduction.Read(build) == 0 && Build::GearCount.Read(build) <= 3;
}

}  // namespace

ClassCheck ChooseClassCheck(std::string_view mode, std::string_view battleSetup, int ownClass) {
    for (int number = 1; IsClass(number); ++number) {
        const std::string name(Classes[number - 1].tournament);
        // In a tournament of its own class a car falls through to the rules of its own class.
        // "x275 Race" gives class 3 with tournament rules to a car of class 1, but plain class 3
        // to a car of class 3.
        if (number != ownClass && (mode == name + " Qualifying" || mode == name + " Race"))
            return {number, RuleSet::Tournament};
    }
    // The setup stores the class plus one: 4 means class 3, while 0 and 1 mean none.
    const int grudgeClass = Field().Read(battleSetup) - 1;
    if (mode == "Battle" && IsClass(grudgeClass) && grudgeClass != ownClass) return {grudgeClass, RuleSet::Grudge};
    return {IsClass(ownClass) ? ownClass : 0};
}

bool Passes(const ClassCheck& check, const InspectedCar& car) {
    constexpr int FirstTubeChassis = 7;
    if (!IsClass(check.raceClass)) return true;
    const ClassRules& rules = Classes[check.raceClass - 1];
    // A car stated at 1150 that makes 1250 on the dyno passes the 1200 of x275 as its own class,
    // but fails it in a tournament.
    const int horsepower = check.rules == RuleSet::OwnClass ? car.statedHorsepower : car.dynoHorsepower;
    // Only the opposite kind of body is turned away, so `Both` admits either.
    return rules.bodies != (car.steel ? Bodies::ProMod : Bodies::Steel) &&
           (rules.bars || Build::WheelieBars.Read(car.build) == 0) &&
           (rules.tubeChassis || Build::RollCage.Read(car.build) < FirstTubeChassis) &&
           Build::Fuel.Read(car.build) <= rules.fuel && Build::RearSuspension.Read(car.build) <= rules.suspension &&
           Build::StallRpm.Read(car.build) <= rules.stall &&
           (!rules.plateNitrous || IsPlateNitrousCar(car.build, check.rules)) &&
           horsepower <= rules.horsepower[static_cast<int>(check.rules)];
}

std::string_view ClassSticker(int raceClass) { return IsClass(raceClass) ? Classes[raceClass - 1].sticker : ""; }

}  // namespace kestrune
