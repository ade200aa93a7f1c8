/*
 * Holds the racing classes as a table of rule lines and decides whether a car may enter one. A
 * rule joins its sheet text to a test on the car and to the screen where a breach is mended; small
 * builders make the common tests, and shared constants are copied into several classes.
 * FindRacingClass turns a stored number into a table entry, and Admits runs that entry's rules
 * against the car.
 */
#include "garage/pages/ClassRules.h"

#include <algorithm>

#include "carbuild/Build.h"
#include "core/ScreenNames.h"

namespace kestrune {
namespace {

using Car = CarAtInspection;

constexpr RuleLink Dealership{DealershipPage::Categories}, ProModDealership{DealershipPage::ProModified},
    Engine{"EngineMenu1"}, Boost{"EngineMenu2", "EngineBoost"}, Cage{"ChassisMenu", "ChassisCage"},
    Bars{"ChassisMenu", "ChassisBars"}, Transmission{"ChassisMenu", "ChassisTrans"},
    Suspension{"ChassisMenu", "ChassisSuspension"}, Tires{"ChassisMenu", "ChassisTires"}, Fuel{"TuneMenu", "TuneFuel"},
    Weight{"BodyMenu", "PaintWeight"};

/// The values of `Build::RearTire` that some class asks for.
enum Tire { Radial275 = 2, Radial315 = 3, Slick28 = 4, Slick29 = 5, Slick33W = 7 };

// The text is kept as a bare pointer, so it must outlive the rule, as a string literal does. The
// limit itself passes: with 6 for RollCage, level 6 is allowed and 7 is not.
ClassRule AtMost(const char* text, Field part, int most, RuleLink link) {
    return {text, [=](const Car& car) { return part.Read(car.build) <= most; }, link};
}

ClassRule OneOf(const char* text, Field part, std::vector<int> levels, RuleLink link) {
    return {text, [=](const Car& car) { return std::ranges::count(levels, part.Read(car.build)) > 0; }, link};
}

ClassRule Horsepower(const char* text, int most) {
    return {text, [=](const Car& car) { return car.horsepower <= most; }, Engine};
}

/// The second line of a rule that needs two.
ClassRule Continued(ClassRule rule, const char* text) {
    // The rule came by value, so the original keeps its own text. The copy has the same test and
    // link, which makes both lines of a pair pass or fail together.
    rule.text = text;
    return rule;
}

// A pointer to a member serves as the test: std::function applies it to the car and gets the flag.
const ClassRule NoProMods{"No Pro Mods", &Car::steelBody, Dealership};
const ClassRule ProModsOnly{"Pro Mods Only", &Car::proMod, ProModDealership};
const ClassRule AnyBody{"Any Body Style", [](const Car& car) { return car.steelBody || car.proMod; }, Dealership,
                        "Vostrel"};
const ClassRule SmallBlock{"Small Block",
                           [](const Car& car) {
                               const int block = Build::EngineBlock.Read(car.build);
                               // Blocks are refused by number, so a level added later passes
                               // unless it is named here.
                               return block != 2 && block != 3;
                           },
                           Engine};
const ClassRule NoTubeChassis = AtMost("No Tube Chassis", Build::RollCage, 6, Cage);
const ClassRule NoWheelieBars = AtMost("No Wheelie Bars", Build::WheelieBars, 0, Bars);
// The limit is in hundreds of rpm: 80 stands for 8000, as 60 does for 6000 in the table.
const ClassRule Stall8000 = AtMost("8000 Max Stall", Build::StallRpm, 80, Transmission);
const ClassRule NoAlcohol = AtMost("No Alcohol", Build::Fuel, 6, Fuel);
const ClassRule SmallTires = OneOf("x275 Drag Radials or", Build::RearTire, {Radial275, Slick28}, Tires);
// Copies SmallTires and so must stand below it: these constants are initialised from top to
// bottom, and Classes, which copies them in turn, comes last.
const ClassRule SmallSlicks = Continued(SmallTires, "28 x 10.5 Non W Slicks");
// Levels 2, 3 and 5 pass. A plain upper limit would not do, because level 4 between them is
// refused.
const ClassRule OutlawTires =
    OneOf("x275 or 315 Drag Radials", Build::RearTire, {Radial275, Radial315, Slick29}, Tires);
const ClassRule WorldTires = OneOf("315 Drag Radials or", Build::RearTire, {Radial315, Slick33W}, Tires);
// These carry no test, and Allows counts an empty test as a pass.
const ClassRule AnyEngine{"Any Engine"}, AnyChassis{"Any Chassis"}, AnySuspension{"Any Suspension"},
    AnyWeight{"Any Weight"}, AnyFuelType{"Any Fuel Type"}, NoStallLimits{"No Stall Limits"};

// clang-format off
const RacingClass Classes[RacingClassCount] = {
    {AsIs("Ultra Street (U/S)"), " [U/S]", "Go To U/S Car", 0.16f, 100,
     {NoProMods, NoTubeChassis, NoWheelieBars, Horsepower("1000 Max HP", 1000),
      AtMost("6000 Max Stall", Build::StallRpm, 60, Transmission),
      AtMost("Slapper Bars Only", Build::RearSuspension, 1, Suspension),
      AtMost("Max 104 Octane", Build::Fuel, 2, Fuel), AtMost("No Boost", Build::PowerAdder, 0, Boost),
      SmallTires, SmallSlicks}},
    {"Nitrous X (N/X)", " [N/X]", AsIs("N/X"), 0.14f, 150,
     {SmallBlock, NoProMods, NoTubeChassis, NoWheelieBars, OneOf("Nitrous Plate", Build::PowerAdder, {1}, Boost),
      AtMost("3 Speed Trans", Build::GearCount, 3, Transmission),
      AtMost("Full Weight", Build::WeightReduction, 0, Weight), Stall8000, SmallTires, SmallSlicks}},
    {AsIs("x275"), " [x275]", AsIs("x275"), 0.1f, 250,
     {NoProMods, NoTubeChassis, NoWheelieBars, Horsepower("1200 Max HP", 1200), Stall8000, AnySuspension,
      AtMost("Max 112 Octane", Build::Fuel, 4, Fuel), NoAlcohol,
      OneOf("x275 Drag Radials", Build::RearTire, {Radial275}, Tires)}},
    {"Outlaw Drag Radial", " [ODR]", AsIs("ODR"), 0.18f, 250,
     {NoProMods, NoTubeChassis, NoWheelieBars, Horsepower("2100 Max HP", 2100), Stall8000, AnyWeight, AnySuspension,
      AnyFuelType, OutlawTires, Continued(OutlawTires, "29.5 x 10.5 Non W Slicks")}},
    {"No Time (N/T)", " [N/T]", AsIs("N/T"), 0.12f, 500,
     {NoProMods, AnyChassis, AnySuspension, {"Any Fuel"}, {"Any Stall"}, AnyWeight, {"No ET Display"},
      {"No MPH Display"}}},
    {"Outlaw Pro Mod (OPM)", " [OPM]", AsIs("OPM"), 0.18f, 750,
     {ProModsOnly, AnyEngine, AnyChassis, AnySuspension, AnyWeight, Stall8000, Continued(NoAlcohol, "Race Gas Only"),
      NoAlcohol}},
    {"Insane Pro Mod (IPM)", " [IPM]", AsIs("IPM"), 0.18f, 1000,
     {ProModsOnly, AnyEngine, AnyChassis, AnySuspension, AnyWeight, NoStallLimits, AnyFuelType, {"Or Alcohol"}}},
    {AsIs("Radial vs World (RvW)"), " [RvW]", AsIs("RVW"), 0.18f, 1000,
     {AnyBody, AnyEngine, AnyChassis, AnySuspension, AnyWeight, NoStallLimits, AnyFuelType, NoWheelieBars, WorldTires,
      Continued(WorldTires, "33 x 10.5W Slicks")}},
};
// clang-format on

}  // namespace

// The first broken rule ends the search, so the answer tells whether the car fits, not which lines
// it breaks.
bool RacingClass::Admits(const CarAtInspection& car) const {
    return std::ranges::all_of(rules, [&](const ClassRule& rule) { return rule.Allows(car); });
}

// Numbers start at 1 and the table at 0: 1 gives the first entry, 8 the last, and 0 or 9 null. The
// result points into the table, so the caller must not free it.
const RacingClass* FindRacingClass(int number) {
    return number >= 1 && number <= RacingClassCount ? &Classes[number - 1] : nullptr;
}

}  // namespace kestrune
