/*
 * Holds the catalogues of the six engine part pages and hands each one to `LevelPage`, which does
 * the drawing and selling. An entry's place in its table, counted from 1, is its number, and that
 * number also picks the picture's style. Four pages need nothing more. `EngineInternal` overrides
 * the lookup to spread one table over four fields of the build, and `EngineExhaust` overrides it
 * to change what the last level looks like on some cars.
 */
#include "shop/engine/EnginePages.h"

#include "carbuild/Dyno.h"
#include "core/Memory.h"

namespace kestrune {
namespace {

using Shop::Square;

// The order is part of the data: `LevelPage::EntryAt` reads place `number - 1` and uses `number`
// as the level, so "Aluminum" in third place is level 3 with the style "Block3". Moving an entry
// changes which level it sells. The table's length also sets the last level the arrows can reach.
constexpr PartLevel Blocks[] = {
    {{"Factory Cast Iron", "Stock Cast Iron Small Block.", "Race prep bore and hone. Aftermarket four bolt main caps."},
     {1, 2500}},
    {{"Race Cast Iron", "Race Prepped Cast Iron Big Block.",
      "Race prep bore and hone. Aftermarket splayed main caps. Clearanced for increased stroke."},
     {2, 5000}},
    {{"Aluminum", "Aftermarket Aluminum Mountain Motor Big Block.",
      "Increased strength and reduced weight tall deck aluminum casting. Splayed main caps. Clearance for increased "
      "stroke."},
     {3, 7500}},
};

// Names, descriptions and technical texts go through translation as they stand here, so a reworded
// text is a different text to look up.
constexpr PartLevel Heads[] = {
    {{"Factory Cast Iron", "Race Prepped Factory Cast Iron Heads.",
      "Race prep port and polish. Aftermarket bigger valves."},
     {1, 500}},
    {{"Race Cast Iron", "Race Prepped Aftermarket Cast Iron Heads.",
      "Race prep port and polished. Milled for increased compression. Bigger valves and springs."},
     {2, 2500}},
    {{"Aluminum", "Aftermarket Aluminum High Flow Race Heads.",
      "Reduced weight high flow castings. Race port and polish. Milled for increased compression. Bigger valves and "
      "springs."},
     {3, 5000}},
};

// Neighbouring literals join into one string without a line break, so the space before a seam has
// to be written out.
constexpr PartLevel Ignitions[] = {
    {{"Heavy Duty", "Heavy Duty Electronic Ignition Package.",
      "Complete Ignition Package. 40,000 volt Coil, Plugs, wires and Heavy Duty Distributor."},
     {1, 150}},
    {{"High Output", "High Performance Electronic Ignition Package.",
      "Complete Ignition Package. 50,000 volt Coil, Plugs, wires and Heavy Duty Distributor."},
     {2, 400}},
    {{"Crank Trigger", "High Performance Crank Trigger Ignition.",
      "Complete Ignition Package including Crank Trigger Upgrade. 50,000 volt Coil, Plug and Heavy Duty Distributor."},
     {3, 800}},
};

// The first number of a price need not equal the entry's place: "Stacked" and "Side Draft" are
// entries 4 and 5 and both have 4, and "Electronic Injection" is entry 6 and has 5. The level
// written to the build comes from the place.
constexpr PartLevel Intakes[] = {
    {{"Dual Plane", "Dual Plane Intake and 600 cfm Carburetor.",
      "Entry Level Intake and Carburetor offering excellent low end torque and mid range horsepower."},
     {1, 500}},
    {{"Single Plane", "Single Plane Intake and 800 cfm carburetor.",
      "Entry Level Intake and Carburetor offering good mid range torque and excellent high rpm horsepower."},
     {2, 750}},
    {{"Dual Quads", "Dual Carburetors and Tunnel Ram Intake.",
      "Full race intake and carburetors for fast bracket and heads up classes."},
     {3, 2000}},
    {{"Stacked", "Velocity Stack Mechanical Fuel Injection.",
      "Race grade mechanical injection system compatible with gasoline and alcohol fuel systems."},
     {4, 2500}},
    {{"Side Draft", "Side Draft Mechanical Fuel Injection.",
      "Race grade mechanical injection system compatible with gasoline and alcohol fuel systems."},
     {4, 2500}},
    {{"Electronic Injection", "Computer Controlled Fuel Injection.",
      "Electronic Fuel Injection. Suitable for Naturally aspirated or forced induction engines."},
     {5, 5000}},
};

// Four runs of three entries, in the order of `InternalGroups`: 1 to 3 are crankshafts, 4 to 6
// pistons, 7 to 9 connecting rods and 10 to 12 valvetrains. An entry added inside a run would push
// all later ones into the wrong level or field.
constexpr PartLevel Internals[] = {
    {{"Factory", "Factory Carbon Steel Forging.", "Not Recommended for Nitrous or Forced Induction."}, {1, 500}},
    {{"Stroker", "High Strength 4340 Steel Forging.",
      "Longer Stroke for Increased Cubic Inches. Designed for the most Demanding Applications."},
     {2, 1200}},
    {{"Billet", "High Strength Billet 4340 Material.",
      "Billet Construction, Strongest Crankshaft Available. Increased Stroke for More Cubic Inches."},
     {3, 5000}},
    {{"Flat Top", "High Strength Low Compression Piston Set.", "budget upgrade from factory cast pistons."}, {1, 500}},
    {{"Dome", "High Compression Dome Piston Set.",
      "Perfect for Naturally Aspirated Applications. Not Suited for Nitrous or Forced Induction."},
     {2, 750}},
    {{"Forced Induction", "Mid Compression Dome Piston Set.",
      "Medium Compression for Nitrous and Forced Induction Applications."},
     {3, 1000}},
    {{"Factory Forged", "Factory Race Prepped Connecting Rod Set.",
      "Aftermarket Rod Bolts. Shot Peened for increased Strength."},
     {1, 500}},
    {{"Aftermarket", "Aftermarket Racing Connecting Rod Set.", "Machined from High Strength 4340 forged material."},
     {2, 800}},
    {{"Aluminum", "Aluminum Racing Connecting Rod Set.",
      "Forged Aluminum High Strength Material. Lightweight for increased rpm and less rotating mass."},
     {3, 1000}},
    {{"Hydraulic", "Hydraulic High Performance Valvetrain.",
      "Hydraulic Performance Camshaft, Lifters and Roller Rockers."},
     {1, 500}},
    {{"Roller", "Solid Roller Racing Valvetrain.", "High lift solid roller camshaft, lifters and full roller rockers."},
     {2, 1200}},
    {{"Forced Induction", "Forced Induction Racing Valvetrain.",
      "Full Roller Valvetrain. Special Grind for Nitrous and Forced Induction Applications."},
     {3, 2000}},
};

constexpr std::string_view SideExitText =
    "Perfect Package for Naturally Aspirated, Nitrous and Blown Applications. Side Exit Keeps Exhaust Fumes Out of Car "
    "and Oil and Debris From Under Tires In Case Of Engine Failure.";

// The last entry is the one `EngineExhaust` treats specially, so a level added after "Bull Horns"
// would take over that role.
constexpr PartLevel Exhausts[] = {
    {{"Headers", "High Performance Exhaust Header System Package.", "Complete High Performance Big Tube Headers."},
     {1, 350}},
    {{"Zoomies", "Side Exit Zoomies.", SideExitText}, {2, 500}},
    {{"Fender Exit", "Fender Exit Headers.", SideExitText}, {3, 1000}},
    {{"Bull Horns", "Bull Horns.",
      "Love Them or Hate Them, Bull Horns Help Keep Exhaust Fumes Out of Car and Oil and Debris From Under The Rear "
      "Tires In Case Of Engine Failure While Providing A Slight Increase in Down Force."},
     {4, 1500}},
};

constexpr int LastExhaust = std::size(Exhausts);

// Has no description of its own, because `describedByName` makes `Present` build it from the
// translated name.
constexpr PartTexts RearExhaust{.name = "Rear Exhaust",
                                .technical =
                                    "Love Them or Hate Them, Rear Exhaust Helps Keep Exhaust Fumes Out of Car "
                                    "and Oil and Debris From Under The Rear Tires In Case Of Engine Failure.",
                                .describedByName = true};

// Must divide the catalogue evenly: 12 entries make the 4 groups below, and a thirteenth would
// index past them.
constexpr int LevelsOfAnInternal = 3;

/// In the order of the catalogue, with the places of their pictures.
constexpr std::pair<Field, Rect> InternalGroups[] = {{Build::Crankshaft, Square(0.788f, 0.075f, 0.2f)},
                                                     {Build::Pistons, Square(0.798f, 0.075f, 0.18f)},
                                                     {Build::ConnectingRods, Square(0.798f, 0.08f, 0.18f)},
                                                     {Build::Valvetrain, Square(0.793f, 0.075f, 0.19f)}};

}  // namespace

// Works from the car's current build at each call and keeps nothing, so the exhaust page and the
// engine sheet agree.
bool HasRearExhaust() { return Memory::GetVehicleBodyId(Memory::VehicleID, Memory::VehicleExtendedID) == 94; }

// The pages keep only a span of their table, which is valid because the tables last as long as the
// program.
EngineBlock::EngineBlock() : LevelPage("Block", Build::EngineBlock, Blocks, Square(0.798f, 0.08f, 0.18f)) {}
EngineHeads::EngineHeads() : LevelPage("Heads", Build::CylinderHeads, Heads, Square(0.803f, 0.08f, 0.17f)) {}
EngineIgnition::EngineIgnition() : LevelPage("Ignition", Build::Ignition, Ignitions, Square(0.788f, 0.065f, 0.2f)) {}
// Wider than it is high in square terms, 0.2 against 0.19, so the box is written out.
EngineIntake::EngineIntake() : LevelPage("Intake", Build::Intake, Intakes, {0.788f, 0.075f, 0.2f, 0.19f * 1.78f}) {}
// `EntryAt` replaces both the field and the empty picture for each entry. The crankshaft still
// matters when the page opens, as its installed level is the one read then; being the first group,
// its levels 1 to 3 are also entries 1 to 3.
EngineInternal::EngineInternal() : LevelPage("Internal", Build::Crankshaft, Internals, {}) {}
EngineExhaust::EngineExhaust() : LevelPage("Exhaust", Build::Exhaust, Exhausts, Square(0.788f, 0.065f, 0.2f)) {}

// Entry 8 falls in group 7 / 3 = 2, the connecting rods, at level 7 % 3 + 1 = 2, "Aftermarket".
LevelPage::Entry EngineInternal::EntryAt(int number) const {
    Entry entry = LevelPage::EntryAt(number);
    std::tie(entry.field, entry.picture) = InternalGroups[(number - 1) / LevelsOfAnInternal];
    entry.level = (number - 1) % LevelsOfAnInternal + 1;
    // The payload carries the number within the whole page, not the level within the group: 8 in
    // that example, where `entry.level` is 2.
    entry.payload = {.kind = PurchaseKind::EngineInternals, .level = number};
    return entry;
}

// The caller assigns the result back to `Dyno::DynoID`, which therefore stays as it is. The
// inherited version would write the number into the crankshaft's place.
std::string EngineInternal::KeyOutsideCatalogue() const { return Dyno::DynoID; }

LevelPage::Entry EngineExhaust::EntryAt(int number) const {
    Entry entry = LevelPage::EntryAt(number);
    // The table has been read by now, so `number` must not exceed the catalogue; `PicturedEntry`
    // sees to that for pictures.
    if (number < LastExhaust) return entry;
    entry.picture = {0.83f, 0.15f, 0.116f, 0.11f * 1.78f};
    if (!HasRearExhaust()) return entry;
    // Changes the copy in `entry`, not the table. Field, level and price stay those of the bull
    // horns, so both looks are one and the same purchase.
    entry.part.texts = RearExhaust;
    entry.style = "Rear_Exhaust";
    entry.picture = Square(0.798f, 0.065f, 0.18f);
    return entry;
}

std::optional<int> EngineExhaust::PicturedEntry(int number) const {
    // Level 6, say, is shown with picture 4, although `DrawPart` finds no such entry to sell.
    if (number >= LastExhaust) return LastExhaust;
    return LevelPage::PicturedEntry(number);
}

}  // namespace kestrune
