/*
 * Sells rear shocks and sets their damping. One level stands for both the type and the spring, and
 * it is also the value kept in the RearShocks field. The left frame follows the deal: the shocks
 * that are installed get their damping grids, the others a text of advice. A press in a grid
 * installs the new step at once, in fields apart from the level.
 */
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "garage/hubs/Hubs.h"
#include "shop/Trade.h"
#include "shop/tuning/TunePages.h"
#include "shop/tuning/TunePanels.h"

namespace kestrune {
namespace {

struct ShockType {
    std::string_view name, technical;
    Shop::Price price;
};

constexpr ShockType Single{
    "Single Adjustable", "one Adjustment for Compression and Rebound. Individual Setting Not Possible.", {1, 500}};
constexpr ShockType Double{
    "Double Adjustable", "Two Adjustments for Compression and Rebound. Individual Settings Possible.", {2, 1000}};
constexpr std::array<std::string_view, 3> Springs{"Soft", "Medium", "Stiff"};
// Levels 1 to 3 are the single shocks and 4 to 6 the double ones. A further spring would shift
// that border, and with it the meaning of levels that builds already hold.
constexpr Shop::Levels Shocks{.last = 2 * Springs.size()};
constexpr std::array<int, 9> Steps{1, 2, 3, 4, 5, 6, 7, 8, 9};

/// Rebound follows, on either type.
void DrawCompression(Gui& gui, float top) {
    // Cells count from 0 and captions from 1, so a press on "4" writes 3 to both fields, in a
    // single install. On double shocks this also overwrites a rebound that was set apart.
    if (const auto step = Shop::NineCells(gui, top, Steps, Build::ShockCompression.Read(Memory::VehicleID)))
        Shop::Install(Build::ShockRebound.With(Build::ShockCompression.With(Memory::VehicleID, *step), *step));
}

void DrawSingleSetup(Gui& gui) {
    Shop::DrawLeftTitle(gui, "Setup", Shop::BodyTitleX);
    gui.Label(Shop::AtLeft(0.005f, 0.2725f, 0.195f, 0.05f), "MainTitle", Tr("Damper Setting"));
    DrawCompression(gui, 0.33f);
}

void DrawDoubleSetup(Gui& gui) {
    Shop::DrawLeftTitle(gui, "Compression", 0.005f, Shop::LeftEdge::Fixed);
    DrawCompression(gui, Shop::UpperGrid);
    Shop::DrawLeftHeading(gui, Shop::LowerGridHeading, "Rebound");
    // Leaves compression alone, which is what sets the double type apart.
    if (const auto step = Shop::NineCells(gui, Shop::LowerGrid, Steps, Build::ShockRebound.Read(Memory::VehicleID)))
        Shop::Install(Build::ShockRebound.With(Memory::VehicleID, *step));
}

}  // namespace

void TuneShocks::DrawPart(Gui& gui) {
    Shocks.Admit(Build::RearShocks.Read(Memory::VehicleID));
    Shop::DrawArrows(gui, Shocks);
    // Read once, after Admit and the arrows, so that everything below stands for the same level.
    const int level = Memory::PartIndex;
    const bool single = level <= std::ssize(Springs);
    const ShockType& type = single ? Single : Double;
    // Level 5 is above 3 and so a double shock, and (5 - 1) % 3 = 1 makes its spring "Medium".
    const std::string_view spring = Springs[(level - 1) % Springs.size()];

    gui.Label(At(0.843f, 0.145f, 0.09f, 0.21f), fmt::format("Shock{}", level));
    Shop::DrawTitle(gui, type.name);
    Shop::DrawPartName(gui, fmt::format("{} Springs", spring));
    Shop::DrawTextPanel(gui, "Rear Drag Shocks",
                        fmt::format("{} {} Springs.\n\nHigher Number : Increased Damping.", type.technical, spring));

    const Shop::Deal deal = Shop::DealFor(Build::RearShocks, level, type.price);
    if (deal.offer == Shop::Offer::Installed) {
        single ? DrawSingleSetup(gui) : DrawDoubleSetup(gui);
        // Under the grid: a single shock's grid ends lower than the upper one of two.
        Shop::DrawLeftHeading(gui, single ? 0.57f : Shop::GridFootnote, fmt::format("Spring: {}", spring),
                              Shop::FootnoteX);
    } else {
        Shop::DrawDetails(gui,
                          "Shock Selection Depends on Many Factors Including Horsepower, Rear Suspension Design, "
                          "Launch RPM, Rear Tires & Gearing.");
    }
    Shop::DrawBuyBlock(gui, deal);
    TuneMenu::PopupLoop(gui);
}

}  // namespace kestrune
