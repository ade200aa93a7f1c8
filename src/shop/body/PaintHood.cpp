#include "shop/body/PaintHood.h"

#include "core/LangResolver.h"
#include "platform/base/Log.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/body/PremiumParts.h"
#include "shop/body/ResourceFiles.h"

namespace kestrune {
namespace {

constexpr int StandardMaxHoodID = 5, CashPerLevel = 200;

int GetStandardHoodCount() { return Memory::GetVehicleBodyId() == 69 ? 7 : StandardMaxHoodID; }
int OwnedLevel() { return Build::Hood.Read(Memory::VehiclePartsInventory); }
bool IsPremium(int hood) { return hood >= FirstPremiumID::Hood; }
bool Owns(int hood) { return IsPremium(hood) ? Premium::Hoods.Owns(hood) : hood <= OwnedLevel(); }

void HandleStandardHoods(Gui& gui, int hood) {
    Shop::DrawPartName(gui, fmt::format("{}{}", Tr("Hood Style "), hood));
    const Shop::Deal deal{Shop::OfferFor(hood, OwnedLevel(), Memory::GetVehicleHoodID()),
                          {.gold = hood, .cash = CashPerLevel * hood},
                          Build::Hood.With(Memory::VehicleID, hood)};
    if (Shop::DrawBuyBlock(gui, deal)) Memory::VehicleExtendedID.hoodID = hood;
}

/// The titles, the description and the picture of the hood.
void DrawHoodStyleGUIs(Gui& gui, int hood) {
    Shop::DrawLeftTitle(gui, "Details", Shop::BodyTitleX);
    gui.Label(Shop::AtLeft(0.015f, 0.18f, 0.195f, 0.25f), "MainTitle",
              Tr("Fiberglass Hoods & Hood Scoops Reduce Weight and Increase Engine Air flow."));
    Shop::DrawTitle(gui, "Hood Scoop");
    gui.Label(At(0.803f, 0.16f, 0.17f, 0.196f),
              fmt::format("Hood{}", IsPremium(hood) ? 2 : std::min(hood, StandardMaxHoodID)));
}

}  // namespace

void PaintHood::PopulateHoodsLists() {
    const int standard = GetStandardHoodCount(), total = ResourceFiles().GetHoodAmount(Memory::GetVehicleBodyId());
    Log::Info("Hood amount: {}", total);
    Log::Info("Standard hood amount: {}", standard);
    hoods_.clear();
    for (int hood = 0; hood <= standard; ++hood) hoods_.push_back(hood);
    for (int hood = FirstPremiumID::Hood; hood <= total; ++hood) hoods_.push_back(hood);
    std::ranges::stable_partition(hoods_, Owns);
}

/// The page opens on something to buy: the second premium hood or a later one, the first, or the next standard one.
void PaintHood::ChooseFirstPart() {
    PopulateHoodsLists();
    for (const int lowest : {FirstPremiumID::Hood + 1, FirstPremiumID::Hood, 0}) {
        const auto offered = std::ranges::find_if(hoods_, [lowest](int hood) { return hood >= lowest && !Owns(hood); });
        if (offered != hoods_.end()) return Show(*offered);
    }
    ShowFittedHood();
}

/// The car gets its own hood back.
void PaintHood::OnSwitchOff() { Memory::InstallNewHood = true; }

void PaintHood::Show(int hood) {
    hoodID = std::ranges::count(hoods_, hood) ? hood : 0;
    Memory::InstallNewHood = true;
}

void PaintHood::ShowFittedHood() {
    PopulateHoodsLists();
    Show(Memory::GetVehicleHoodID());
}

void PaintHood::DrawPage(Gui& gui) {
    DrawFrames(gui);
    const auto shown = std::ranges::find(hoods_, hoodID);
    if (const int turn =
            Shop::RightFrameArrows(gui, Shop::PartArrowsTop, hoodID != hoods_.front(), hoodID != hoods_.back()))
        Show(shown[turn]);

    DrawHoodStyleGUIs(gui, hoodID);
    IsPremium(hoodID) ? HandlePremiumHoods(gui) : HandleStandardHoods(gui, hoodID);
}

void PaintHood::HandlePremiumHoods(Gui& gui) {
    Premium::Part part{Premium::Hoods, hoodID, Build::Hood.With(Memory::VehicleID, Build::ExtendedPartMarker)};
    part.extended.hoodID = hoodID;
    Shop::DrawPartName(gui, Premium::NameOf(part, "Premium Hood Style"));
    if (const bool installed = Memory::GetVehicleHoodID() == hoodID; installed || Owns(hoodID))
        Premium::DrawOwned(gui, part, installed);
    else
        Premium::DrawOffer(gui, part, WhileAlive([this] { ShowFittedHood(); }));
}

}  // namespace kestrune
