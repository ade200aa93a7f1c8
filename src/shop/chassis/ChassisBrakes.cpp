/*
 * Draws brake packages on the right and parachutes on the left, both stored as levels of the one
 * field `Build::Brakes`. Levels 1 to 3 are packages, and 4 and 5 add one or two parachutes to the
 * best package. Each side keeps its own place, `Memory::PartIndex` on the right and `ChuteType` on
 * the left.
 */
#include "shop/chassis/ChassisBrakes.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "garage/hubs/Hubs.h"
#include "shop/Layout.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

struct Part {
    std::string_view name;
    Shop::Price price;
    std::string_view note = {};
};

constexpr Part Packages[] = {
    {"Disk Brake Upgrade", {1, 500}}, {"Vented Rotors", {2, 1000}}, {"Dual Caliper", {3, 2000}}};
constexpr Part Parachutes[] = {{"Single Parachute", {5, 2500}, "Required > 150 mph"},
                               {"Dual Parachutes", {10, 5000}, "Required > 200 mph"}};

/// A car with parachutes has this one.
constexpr int BestPackage = 3;

void DrawPackages(Gui& gui) {
    constexpr Shop::Levels Levels{.last = BestPackage};
    // A car with parachutes reads 4 or 5 here, which counts as package 3 and keeps the index
    // inside `Packages`.
    const int installed = std::min(Build::Brakes.Read(Memory::VehicleID), BestPackage);
    Levels.Admit(installed);
    Shop::DrawArrows(gui, Levels);

    const int level = Memory::PartIndex;
    const Part& part = Packages[level - 1];
    gui.Label(Shop::OnScreen(Shop::Square(0.833f, 0.155f, 0.11f)), fmt::format("Brakes{}", level));
    Shop::DrawTitle(gui, "Brake Packages");
    Shop::DrawPartName(gui, part.name);

    Shop::Deal deal = Shop::DealFor(Build::Brakes, level, part.price);
    // Compared with the capped level, so package 3 still shows as installed when the field itself
    // holds 4 or 5.
    if (level == installed) deal.offer = Shop::Offer::Installed;
    Shop::DrawBuyBlock(gui, deal);
}

void DrawCanopy(Gui& gui, float x) { gui.Label(Shop::AtLeft(x, 0.155f, 0.11f, 0.11f * 1.78f), "Brakes4"); }

}  // namespace

// The parachutes are drawn before the packages, so a package number they set is used in the same
// frame.
void ChassisBrakes::DrawPage(Gui& gui) {
    DrawFrames(gui);
    DrawParachutes(gui);
    DrawPackages(gui);
}

void ChassisBrakes::DrawParachutes(Gui& gui) {
    // The arrow conditions keep this at 1 or 2, which the index into `Parachutes` depends on.
    ChuteType += Shop::LeftFrameArrows(gui, Shop::PartArrowsTop, ChuteType == 2, ChuteType == 1);
    const Part& part = Parachutes[ChuteType - 1];
    DrawCanopy(gui, ChuteType == 1 ? 0.052f : 0.1f);
    if (ChuteType == 2) DrawCanopy(gui, 0.017f);
    Shop::DrawLeftTitle(gui, part.name, 0.005f);
    gui.Label(Shop::AtLeft(0.012f, 0.365f, 0.2f, 0.05f), "PartsText", Tr(part.note));

    const int level = BestPackage + ChuteType;
    Shop::Deal deal = Shop::DealFor(Build::Brakes, level, part.price);
    const bool forSale = deal.offer == Shop::Offer::GoldOnly || deal.offer == Shop::Offer::CashOrGold;
    // Opens both parachute levels to cash, even when the levels in between have not been bought.
    if (forSale) deal.offer = Shop::Offer::CashOrGold;
    // Taking parachutes off goes down one level: from 5 to the single parachute at 4, and from 4
    // to package 3.
    deal.removed = Build::Brakes.With(Memory::VehicleID, level - 1);
    deal.payload.partIndex = BestPackage;
    deal.wholePriceTexts = true;
    // `forSale` remembers the offer as it stood before the block was drawn. For a part that was
    // not for sale, the preview is set to the car's build and the right frame moves to package 3.
    if (Shop::DrawBuyBlock(gui, deal, {.x = Shop::LeftRowsX(0.033f)}) && !forSale) {
        ChassisMenu::VehicleID = Memory::VehicleID;
        Memory::PartIndex = BestPackage;
    }
}

}  // namespace kestrune
