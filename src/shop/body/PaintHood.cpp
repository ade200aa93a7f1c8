/*
 * Shows the current body's hoods one at a time and sells or fits them. PopulateHoodsLists gathers
 * the ids with the owned ones in front, and ShowAt moves the cursor, sets hoodID and asks for the
 * preview. DrawPage handles the arrows, brings hoodID into range and then passes it to the
 * standard or the premium side. Standard hoods are owned up to a level, premium ones singly.
 */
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
// A level of 3 covers hoods 0 to 3, while a premium hood is looked up by its own id.
bool Owns(int hood) { return IsPremium(hood) ? Premium::Hoods.Owns(hood) : hood <= OwnedLevel(); }

void HandleStandardHoods(Gui& gui, int hood) {
    Shop::DrawPartName(gui, fmt::format("{}{}", Tr("Hood Style "), hood));
    // The price grows with the id: hood 3 costs 3 gold or 600 cash.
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
    // Standard hoods above 5 share the picture of hood 5, and the premium ones share that of hood
    // 2.
    gui.Label(At(0.803f, 0.16f, 0.17f, 0.196f),
              fmt::format("Hood{}", IsPremium(hood) ? 2 : std::min(hood, StandardMaxHoodID)));
}

}  // namespace

void PaintHood::PopulateHoodsLists() {
    totalHoodAmount_ = ResourceFiles().GetHoodAmount(Memory::GetVehicleBodyId());
    standardHoodAmount_ = GetStandardHoodCount();
    Log::Info("Hood amount: {}", totalHoodAmount_);
    Log::Info("Standard hood amount: {}", standardHoodAmount_);
    hoods_.clear();
    for (int hood = 0; hood <= standardHoodAmount_; ++hood) hoods_.push_back(hood);
    // Adds nothing when the highest id lies below the first premium one.
    for (int hood = FirstPremiumID::Hood; hood <= totalHoodAmount_; ++hood) hoods_.push_back(hood);
    // Stable, so both groups keep their rising order. With level 2 and the second premium hood
    // owned, the list runs 0, 1, 2, second premium, 3, 4, 5, first premium.
    std::ranges::stable_partition(hoods_, Owns);
}

/// The page opens on something to buy: the second premium hood or a later one, the first, or the next standard one.
void PaintHood::ChooseFirstPart() {
    PopulateHoodsLists();
    for (const int lowest : {FirstPremiumID::Hood + 1, FirstPremiumID::Hood, 0}) {
        // The unowned hoods stand in rising order, so this finds the lowest one that qualifies.
        // The pass from 0 can only reach a standard hood, as the passes before it have found no
        // premium one to buy.
        const auto offered = std::ranges::find_if(hoods_, [lowest](int hood) { return hood >= lowest && !Owns(hood); });
        if (offered != hoods_.end()) return Show(*offered);
    }
    ShowFittedHood();
}

/// The car gets its own hood back.
void PaintHood::OnSwitchOff() { Memory::InstallNewHood = true; }

void PaintHood::Show(int hood) {
    const auto place = std::ranges::find(hoods_, hood);
    // Place 0 exists because the list holds at least the standard hoods from 0 up.
    ShowAt(place == hoods_.end() ? 0 : static_cast<int>(place - hoods_.begin()));
}

void PaintHood::ShowAt(int place) {
    shown_ = place;
    hoodID = hoods_[shown_];
    Memory::InstallNewHood = true;
}

void PaintHood::ShowFittedHood() {
    // A purchase moves a hood into the owned group, so the list is rebuilt before the place is
    // looked up.
    PopulateHoodsLists();
    Show(Memory::GetVehicleHoodID());
}

/// A hood past the body's models gives way to its last standard hood, or to its last premium one if it has any. The
/// arrows keep their place, so the next step goes on from there.
void PaintHood::BoundHoodIDToProperRange() {
    if (hoodID > totalHoodAmount_)
        hoodID = totalHoodAmount_ < FirstPremiumID::Hood ? standardHoodAmount_ : totalHoodAmount_;
    else if (hoodID < FirstPremiumID::Hood && hoodID > standardHoodAmount_)
        hoodID = standardHoodAmount_;
    hoodID = std::max(hoodID, 0);
}

void PaintHood::DrawPage(Gui& gui) {
    DrawFrames(gui);
    const int last = static_cast<int>(hoods_.size()) - 1;
    if (const int turn = Shop::RightFrameArrows(gui, Shop::PartArrowsTop, shown_ > 0, shown_ < last))
        ShowAt(shown_ + turn);
    // Comes after the arrows, which may just have set hoodID, and before the drawing that uses it.
    BoundHoodIDToProperRange();

    DrawHoodStyleGUIs(gui, hoodID);
    IsPremium(hoodID) ? HandlePremiumHoods(gui) : HandleStandardHoods(gui, hoodID);
}

void PaintHood::HandlePremiumHoods(Gui& gui) {
    // The build carries the marker that refers to the extended record, and the record carries the
    // actual id.
    Premium::Part part{Premium::Hoods, hoodID, Build::Hood.With(Memory::VehicleID, Build::ExtendedPartMarker)};
    part.extended.hoodID = hoodID;
    Shop::DrawPartName(gui, Premium::NameOf(part, "Premium Hood Style"));
    // A fitted hood counts as owned here, whatever the record of purchases says.
    if (const bool installed = Memory::GetVehicleHoodID() == hoodID; installed || Owns(hoodID))
        Premium::DrawOwned(gui, part, installed);
    else
        Premium::DrawOffer(gui, part, WhileAlive([this] { ShowFittedHood(); }));
}

}  // namespace kestrune
