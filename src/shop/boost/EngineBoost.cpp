/*
 * Draws the shop page that sells power adders, one entry at a time, with its texts, its picture
 * and a row for each kit. `Memory::PartIndex` holds the entry's number, which is admitted first,
 * may then be moved by the arrows, and is turned into an index of `Packages` by `ShownIndex`. The
 * buying and fitting is left to `DrawKitRow`.
 */
#include "shop/boost/EngineBoost.h"

#include "core/Memory.h"
#include "shop/boost/KitRow.h"

namespace kestrune {
namespace {

using Gold = Prices::PowerAdders;
using Shop::Square;

struct Package {
    PartTexts texts;
    // `KitForSale` holds its kit by reference, and these tables are constexpr, so `KitOf` has to
    // give a kit with static storage.
    KitForSale first, second;
    Rect picture;
};

/// An entry's number is the value of its first adder.
constexpr Shop::Levels Entries{.first = 1, .last = 7, .step = 2};

// The order has to follow `Entries`: numbers 1, 3, 5 and 7 divide by the step of 2 to give indices
// 0, 1, 2 and 3.
constexpr Package Packages[] = {
    {{"Nitrous", "Nitrous System Package",
      "Complete Nitrous System Including Purge Solenoid. \n\nPlate: 1500 HP With Properly Built Engine.\nFogger: 2500 "
      "HP with properly built engine.\nMulti Stage: 3000+ HP with properly built engine."},
     {KitOf(Adder::NitrousPlate), "Nitrous Plate", Gold::plate},
     {KitOf(Adder::NitrousFogger), "Nitrous Fogger", Gold::fogger},
     {0.805f, 0.125f, 0.1f, 0.12f * 1.78f}},
    {{"Blower", "Roots and Screw Blown Packages.",
      "Complete Blower System Hat and Injectors.\n\nRoots Blower: 2500 HP With Properly Built Engine.\nScrew Blower: "
      "3500 HP with properly built engine."},
     {KitOf(Adder::RootsBlower), "Roots Blower", Gold::roots},
     {KitOf(Adder::ScrewBlower), "Screw Blower", Gold::screw},
     Square(0.788f, 0.065f, 0.2f)},
    {{"Turbo", "Single and Twin Turbo Packages.",
      "Complete Intercooled Turbo System.\n\nSingle Turbo: 2500 HP With Properly Built Engine.\nTwin Turbos: 3500 HP "
      "with properly built engine."},
     {KitOf(Adder::SingleTurbo), "Single Turbo", Gold::turbo},
     {KitOf(Adder::TwinTurbo), "Twin Turbos", Gold::twinturbo},
     Square(0.788f, 0.065f, 0.2f)},
    {{"Supercharger", "Belt and Crankshaft Driven Superchargers.",
      "Complete Supercharger System.\n\nBelt Driven: 1500 HP With Properly Built Engine.\nCrank Driven: 3000+ HP with "
      "properly built engine."},
     {KitOf(Adder::BeltSupercharger), "Belt Driven", Gold::belt},
     {KitOf(Adder::CrankSupercharger), "Crank Driven", Gold::crank},
     Square(0.818f, 0.12f, 0.14f)},
};

// Stands apart because a `Package` has room for two kits and nitrous has three.
constexpr KitForSale MultiStage{KitOf(Adder::MultiStageNitrous), "Multi Stage", Gold::multikit};

/// Of the entry on show, which the arrows change. The nitrous comes first.
int ShownIndex() { return Memory::PartIndex / Entries.step; }

// Runs before the arrows, so after a press the new picture appears a frame later than the new
// texts.
void DrawPictures(Gui& gui) {
    const int index = ShownIndex();
    gui.Label(Shop::OnScreen(Packages[index].picture), fmt::format("Boost{}", index + 1));
    if (index == 0) gui.Label(At(0.85f, 0.125f, 0.13f, 0.115f), "Boost1NOLogo");
    // A little right of the other pages' titles.
    gui.Label(Shop::OnScreen(Square(0.83f, 0.021f, 0.12f)), "BoostTitle");
}

void DrawNitrous(Gui& gui, const Package& nitrous) {
    DrawKitRow(gui, nitrous.first, 0.332f, 0.392f);
    DrawKitRow(gui, nitrous.second, 0.455f, 0.515f);
    DrawKitRow(gui, MultiStage, 0.578f, 0.638f);
}

}  // namespace

void EngineBoost::DrawPart(Gui& gui) {
    // Has to come before `ShownIndex`, which does no range check: a leftover number 9 would give
    // index 4, one past the end of `Packages`.
    Entries.Admit(Entries.first);
    DrawPictures(gui);
    Shop::DrawArrows(gui, Entries);
    // Read again here because the arrows may just have changed the number.
    const int index = ShownIndex();
    const Package& package = Packages[index];
    Present(gui, package.texts, package.second.kit.FittedTo(Memory::VehicleID));
    // Nitrous leaves early: its three rows take the place of the part name and the usual two rows.
    if (index == 0) return DrawNitrous(gui, package);
    Shop::DrawPartName(gui, package.texts.name);
    DrawKitRows(gui, package.first, package.second);
}

}  // namespace kestrune
