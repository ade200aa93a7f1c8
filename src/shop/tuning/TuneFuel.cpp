/*
 * Draws the fuel page, where each of four fuels comes as a jug for cash or a drum for gold. The
 * level in `Memory::PartIndex` stands for both fuel and container, and the page takes its texts
 * and price from it. `DrawOwned` looks first for fuel the player already has, and only if it finds
 * none does the page sell the container.
 */
#include "core/Memory.h"
#include "shop/Trade.h"
#include "shop/tuning/TunePages.h"
#include "shop/tuning/TunePanels.h"

namespace kestrune {
namespace {

struct Fuel {
    std::string_view title, jug, drum, technical;
    Shop::Price price;  ///< gold for the drum, cash for the jug
};

constexpr Fuel Fuels[] = {
    {"Race Fuel",
     "5 gallons 104 Octane Race Fuel.",
     "55 gallons of 104 Octane Race Fuel.",
     "Economical Race Fuel for Medium and High Compression Engines.",
     {1, 25}},
    {"Race Fuel",
     "5 gallons 112 Octane Race Fuel.",
     "55 gallons of 112 Octane Race Fuel.",
     "High Performance Race Fuel for High Compression Engines.",
     {2, 50}},
    {"Race Fuel",
     "5 gallons 116 Octane Race Fuel.",
     "55 gallons of 116 Octane Race Fuel.",
     "Extreme Performance Fuel for Big Cubic Inch High Compression Engines.",
     {3, 100}},
    {"Alky Race Fuel",
     "5 gallons of Racing Alcohol.",
     "55 gallons of Racing Alcohol.",
     "Extreme Performance Fuel for Big Cubic Inch High Compression Engines. Requires Alchol Compatible Intake and Fuel "
     "System.",
     {5, 250}},
};
// Two levels for each fuel, 8 in all, with the drum right after its jug: levels 3 and 4 are both
// the second fuel.
constexpr Shop::Levels Containers{.last = 2 * std::size(Fuels)};
constexpr Shop::BuyRows Rows;

std::string FilledWith(int level) { return Build::Fuel.With(Memory::VehicleID, level); }

/// False if the player has none of it.
bool DrawOwned(Gui& gui, int level) {
    const bool jug = Build::IsJugFuel(level);
    // The jug's page also counts the drum of the same fuel. With level 4 fitted, pages 3 and 4
    // both say installed; with level 3 fitted, only page 3 does.
    const int drum = jug ? level + 1 : level, installed = Build::Fuel.Read(Memory::VehicleID);
    if (installed == level || installed == drum)
        Shop::DrawBuyBlock(gui, {.offer = Shop::Offer::Installed});
    else if (Memory::Fuel >= level)
        Shop::DrawBuyBlock(gui, {.offer = Shop::Offer::InInventory, .build = FilledWith(drum)});
    else if (jug && Build::Fuel.Read(Memory::VehiclePartsInventory) >= level)
        Shop::DrawBuyBlock(gui, {.offer = Shop::Offer::InInventory, .build = FilledWith(level)});
    else
        return false;
    return true;
}

// Used after `DrawOwned` has returned false, so that its buy block and these rows are not drawn
// over each other.
void SellJug(Gui& gui, int level, Shop::Price price) {
    gui.Label(Rows.Label(Rows.status), "CashLabel", Shop::PriceText(price.cash, " Cash"));
    if (Shop::Action(gui, Rows.Button(Rows.action), "Purchase")) Shop::BuyWithCash(price, FilledWith(level));
}

void SellDrum(Gui& gui, int level, Shop::Price price) {
    gui.Label(Rows.Label(Rows.status), "GoldLabel", Shop::PriceText(price.gold, " Gold"));
    // Unlike the jug's sale, this one also passes on the level and the player's present
    // `Memory::Fuel`.
    if (Shop::GoldButton(gui, Rows.Button(Rows.action), price.gold))
        Shop::BuyWithGold(price.gold, FilledWith(level), {.partIndex = level, .fuel = Memory::Fuel});
}

}  // namespace

void TuneFuel::DrawPart(Gui& gui) {
    Containers.Admit(Build::Fuel.Read(Memory::VehicleID));
    Shop::DrawArrows(gui, Containers);
    // Rounding down brings both containers to one fuel: (3 + 1) / 2 and (4 + 1) / 2 are both 2.
    // The level must be at least 1, as 0 would give index -1 below.
    const int level = Memory::PartIndex, number = (level + 1) / 2;
    const bool jug = Build::IsJugFuel(level);
    const Fuel& fuel = Fuels[number - 1];

    gui.Label(At(0.828f, 0.155f, 0.12f, 0.196f), fmt::format("Fuel{}", number));
    Shop::DrawTitle(gui, fuel.title);
    Shop::DrawPartName(gui, jug ? "5 Gallon Jug" : "55 Gallon Drum");
    Shop::DrawTextPanel(gui, jug ? fuel.jug : fuel.drum, fuel.technical);
    Shop::DrawDetailText(
        gui,
        "Purchasing Fuel By the Jug Works for this game session with this car only.\n\nFuel Purchased By the Drum Will "
        "Be Available During All Game Sessions and each Car Filled With Selected Fuel.");
    // The two sellers share one signature, so the container picks the function and the arguments
    // are written once.
    if (!DrawOwned(gui, level)) (jug ? SellJug : SellDrum)(gui, level, fuel.price);
}

}  // namespace kestrune
