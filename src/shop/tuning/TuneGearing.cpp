/*
 * Draws the page that sells rear end gear sets. The level in `Memory::PartIndex` starts from the
 * fitted gear, is moved by the arrows and picks the row of `GearSets` that supplies picture, ratio
 * and teeth.
 */
#include "core/Memory.h"
#include "shop/Trade.h"
#include "shop/tuning/TunePages.h"
#include "shop/tuning/TunePanels.h"

namespace kestrune {
namespace {

// The ratio is a text of its own, not worked out from the teeth, so the two must be kept in step:
// 40 / 13 is about 3.08.
struct GearSet {
    std::string_view ratio;
    int pinion, ring;  ///< teeth
    int picture;
    Rect place;  ///< of the picture, in shares of the screen; each drawing has its own proportions
};

// A set's position is its level in the car's build, so reordering the rows would change the gears
// of existing cars. Picture numbers follow another order: the third set shows "RearGear1".
constexpr GearSet GearSets[] = {
    {"3.08", 13, 40, 2, {0.823f, 0.175f, 0.14f, 0.09f * 1.78f}},
    {"3.42", 12, 41, 3, {0.823f, 0.165f, 0.13f, 0.1f * 1.78f}},
    {"3.55", 11, 39, 1, {0.828f, 0.17f, 0.12f, 0.1f * 1.78f}},
    {"3.73", 11, 41, 4, {0.823f, 0.155f, 0.13f, 0.11f * 1.78f}},
    {"3.90", 11, 43, 5, {0.823f, 0.155f, 0.13f, 0.11f * 1.78f}},
    {"4.11", 9, 37, 6, {0.823f, 0.155f, 0.15f, 0.11f * 1.78f}},
    {"4.33", 9, 39, 7, {0.818f, 0.14f, 0.14f, 0.135f * 1.78f}},
    {"4.56", 9, 41, 8, {0.818f, 0.15f, 0.14f, 0.12f * 1.78f}},
    {"4.88", 8, 39, 9, {0.823f, 0.16f, 0.14f, 0.105f * 1.78f}},
};
constexpr Shop::Levels Ratios{.last = std::size(GearSets)};
// From the 3.73 set on, the center section is included and the price rises from 250 to 1500 cash,
// or from 1 to 3 gold.
constexpr int FirstWithCenterSection = 4;

}  // namespace

void TuneGearing::DrawPart(Gui& gui) {
    Ratios.Admit(Build::RearGear.Read(Memory::VehicleID));
    Shop::DrawArrows(gui, Ratios);
    const int level = Memory::PartIndex;
    const GearSet& set = GearSets[level - 1];
    const bool whole = level >= FirstWithCenterSection;

    gui.Label(Shop::OnScreen(set.place), fmt::format("RearGear{}", set.picture));
    Shop::DrawTitle(gui, "Gear Set");
    Shop::DrawPartName(gui, fmt::format("{}:1 Ratio", set.ratio));
    Shop::DrawTextPanel(
        gui, whole ? "Rear End Gear Set and Center Section." : "Rear End Gear Set.",
        fmt::format("Ratio: {}:1\npinion: {} teeth\nRing Gear: {} teeth", set.ratio, set.pinion, set.ring));
    Shop::DrawDetails(gui,
                      "Numerically Higher Rear End Gears Will Accelerate Quicker At The Cost of Trap Speeds With Lower "
                      "Horsepower Engines.");
    Shop::DrawBuyBlock(gui, Shop::DealFor(Build::RearGear, level, whole ? Shop::Price{3, 1500} : Shop::Price{1, 250}));
}

}  // namespace kestrune
