#include "core/Memory.h"
#include "shop/Trade.h"
#include "shop/tuning/TunePages.h"
#include "shop/tuning/TunePanels.h"

namespace kestrune {
namespace {

struct GearSet {
    std::string_view ratio;
    int pinion, ring;  ///< teeth
    int picture;
};

constexpr GearSet GearSets[] = {{"3.08", 13, 40, 2}, {"3.42", 12, 41, 3}, {"3.55", 11, 39, 1},
                                {"3.73", 11, 41, 4}, {"3.90", 11, 43, 5}, {"4.11", 9, 37, 6},
                                {"4.33", 9, 39, 7},  {"4.56", 9, 41, 8},  {"4.88", 8, 39, 9}};
constexpr Shop::Levels Ratios{.last = std::size(GearSets)};
constexpr int FirstWithCenterSection = 4;

}  // namespace

void TuneGearing::DrawPart(Gui& gui) {
    Ratios.Admit(Build::RearGear.Read(Memory::VehicleID));
    Shop::DrawArrows(gui, Ratios);
    const int level = Memory::PartIndex;
    const GearSet& set = GearSets[level - 1];
    const bool whole = level >= FirstWithCenterSection;

    gui.Label(At(0.818f, 0.155f, 0.14f, 0.196f), fmt::format("RearGear{}", set.picture));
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
