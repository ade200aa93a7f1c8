/*
 * Writes the installed engine out as two columns of text. Each `Line` turns one field of the car's
 * build into a translated line or into nothing, and the columns are these lines joined in order.
 * Induction and exhaust have functions of their own, because one field is not enough to word them.
 * The closing power, torque and speed figures are taken from `Dyno` as it stands and are not
 * worked out here.
 */
#include <optional>

#include "carbuild/Dyno.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "shop/engine/DynoPanel.h"
#include "shop/engine/EnginePages.h"

namespace kestrune {
namespace {

/// A line of the sheet, for each value of its field. A value without a text, or a character that is no digit, leaves
/// the line out.
struct Line {
    Field field;
    // Indexed by the field's digit, hence ten places. Those not listed stay empty and count as
    // having no text.
    std::array<std::string_view, 10> texts;

    std::optional<int> Level() const { return field.TryRead(Memory::VehicleID); }
    std::string Text() const {
        const std::optional<int> level = Level();
        // Tests that a level is present, not that it is nonzero: level 0 is the stock part and has
        // its line.
        return level && !texts[*level].empty() ? Tr(texts[*level]) + "\n" : "";
    }
};

// Drawn from top to bottom in this order. The valvetrain appears three times, as one level
// describes valves, cam and rocker arms together: level 3 gives titanium intake valves, the boost
// grind cam and full roller rockers.
constexpr Line LeftColumn[] = {
    {Build::EngineBlock,
     {"Block: Stock Cast Iron Small Block", "Block: Race Cast Iron Small Block", "Block: Race Cast Iron Big Block",
      "Block: Aluminum Mountain Motor"}},
    {Build::CylinderHeads,
     {"Heads: Stock Factory Cast Iron", "Heads: Ported Factory Cast Iron", "Heads: Ported Aftermarket Cast Iron",
      "Heads: Ported Aftermarket Aluminum"}},
    {Build::Valvetrain,
     {"Valves: Stock Steel Int and Exh", "Valves: Stainless Int and Exh", "Valves: Titanium Int, Stainless Exh",
      "Valves: Titanium int, iconel exh"}},
    {Build::Crankshaft,
     {"Crank: Stock Factory Cast Iron", "Crank: Factory Steel Forging", "Crank: High Strength 4340 Forging",
      "Crank: High Strength 4340 Billet"}},
    {Build::Pistons,
     {"Pistons: Stock Dished Factory Cast", "Pistons: Aftermarket Forged Flat Top", "Pistons: Aftermarket Forged Dome",
      "Pistons: Forged Boosted Applications"}},
    {Build::ConnectingRods,
     {"Rods: Stock Length Factory", "Rods: Race Prepped Factory", "Rods: Aftermarket 4340 Forged",
      "Rods: Aftermarket Forged Aluminum"}},
    {Build::Valvetrain,
     {"Cam: Stock Hydraulic Lifter", "Cam: High Performance Hydraulic", "Cam: High Performance Roller",
      "Cam: Boost Grind Roller"}},
    {Build::Valvetrain,
     {"Rocker Arms: Stock Stamped Steel", "Rocker Arms: Roller Tip", "Rocker Arms: Full Roller",
      "Rocker Arms: Full Roller"}},
};

constexpr Line Intake{
    Build::Intake,
    {"Intake: Stock Cast Iron", "Intake: Aluminum Dual Plane", "Intake: Aluminum Single Plane",
     "Intake: Aluminum Tunnel Ram", "Intake: Velocity Stack", "Intake: Side Draft", "Intake: Tuned Port Runner"}};
// Reads the same field as `Intake`, so the two tables must stay in step: level 3 is the tunnel ram
// there and the dual carburetors here.
constexpr Line Induction{Build::Intake,
                         {"Induction: Stock 2 Barrel", "Induction: 600 cfm 4 Barrel", "Induction: 800 cfm 4 Barrel",
                          "Induction: Dual Carburetors", "Induction: Mechanical Injection",
                          "Induction: Mechanical Injection", "Induction: Electronic Injection"}};
constexpr Line Ignition{Build::Ignition,
                        {"Ignition: Stock Electronic", "Ignition: 40,000 Volt Coil", "Ignition: 50,000 Volt Coil",
                         "Ignition: Crank Trigger"}};
// Stops at level 3, since `ExhaustText` words level 4 itself.
constexpr Line Exhaust{Build::Exhaust,
                       {"Exhaust: Stock Cast Manifolds", "Exhaust: Tubular Headers", "Exhaust: Side Exit Zoomies",
                        "Exhaust: Fender Exit Headers"}};
// All ten digits have a text, so only a character that is no digit drops this line.
constexpr Line Boost{
    Build::PowerAdder,
    {"Boost: No Boost", "Boost: Nitrous Plate", "Boost: Nitrous Fogger", "Boost: Roots Blower", "Boost: Screw Blower",
     "Boost: Single Turbo", "Boost: Twin Turbos", "Boost: Centrifugal Supercharger", "Boost: Centrifugal Supercharger",
     "Boost: Multi Stage Nitrous"}};

// `TunnelRam` is a place in the intake tables. `LastExhaust` has to match the length of the
// exhaust page's catalogue, which is counted separately there.
constexpr int TunnelRam = 3, LastExhaust = 4;

std::string InductionText() {
    const Adder adder = Build::AdderOf(Memory::VehicleID);
    const bool blown = adder == Adder::RootsBlower || adder == Adder::ScrewBlower;
    // Under a Roots or screw blower, intake level 3 reads as mechanical injection instead of dual
    // carburetors; other levels keep their text. The intake line still names the tunnel ram.
    return blown && Induction.Level() == TunnelRam ? Tr("Induction: Mechanical Injection") + "\n" : Induction.Text();
}

std::string ExhaustText() {
    // An unreadable level also differs from 4, so it goes to `Text`, which leaves the line out.
    if (Exhaust.Level() != LastExhaust) return Exhaust.Text();
    return Tr("Exhaust:") + " " + Tr(HasRearExhaust() ? "Rear Exhaust" : "Bull Horns") + "\n";
}

}  // namespace

void DrawEngineSheet(Gui& gui) {
    std::string left;
    // Every text brings its own line break, so a line left out closes up without a gap.
    for (const Line& line : LeftColumn) left += line.Text();
    const std::string right = Intake.Text() + InductionText() + Ignition.Text() + ExhaustText() + Boost.Text() +
                              fmt::format("{}{} HP\n{}{} Ft-Lb\n{}{} Rev/min\n", Tr("Horsepower: "), Dyno::hpnew,
                                          Tr("Torque: "), Dyno::tqnew, Tr("Maximum RPM: "), Dyno::rpmnew);
    Shop::DrawShadowed(gui, Shop::AtLeftNarrowed(0.244f, 0.16f, 0.532f, 0.13f), "TextBody", left);
    Shop::DrawShadowed(gui, At(0.649f, 0.16f, 0.532f, 0.13f), "TextBody", right);
}

}  // namespace kestrune
