/*
 * Sells and fits the parts that are owned singly, for the hood, wing and accessory pages alike.
 * The caller fills a Part with the build and extended record the car is to have, and DrawOffer or
 * DrawOwned puts them in force. Cash is settled within the call, whereas gold is handed over as a
 * request that finishes later.
 */
#include "shop/body/PremiumParts.h"

#include "core/LangResolver.h"
#include "shop/Trade.h"

namespace kestrune::Premium {
namespace {

constexpr Shop::Price PartPrice{.gold = 15, .cash = 100000};

// The request carries the car's index, the new build and the record, since it completes after this
// call. For the same reason onBought is captured by copy.
void BuyWithGold(const Part& part, const std::function<void()>& onBought) {
    Memory::PurchaseGoldItem({.item = part.kind.item,
                              .price = PartPrice.gold,
                              .newVehicleIDAfterPurchase = part.build,
                              .extendedVehicleIDAfterPurchase = part.extended,
                              .carIndex = Memory::CarIndex,
                              .partID = part.id,
                              .OnCompletedPurchase = [onBought](const GoldItemPurchaseParameters&) { onBought(); }});
}

/// Not while gold is on its way, which may be for this very part.
bool BuyWithCash(const Part& part) {
    // The purchase in progress is tested first, so a refusal on that ground takes no cash.
    if (Memory::PurchaseInProgress || !Shop::PayCash(PartPrice)) return false;
    SetPremiumPart(part.kind.owned, part.kind.firstID, part.id);
    part.Fit();
    // Comes last, once the part is both owned and fitted.
    Shop::KeepPurchase();
    return true;
}

}  // namespace

void Part::Fit() const {
    Memory::SetExtendedVehicleID(build, extended);
    Memory::DestroyTheCar = true;
}

std::string NameOf(const Part& part, std::string_view words) {
    // Numbers count from 1, so the kind's first id gives 1.
    return fmt::format("{} {}", Tr(words), part.id - part.kind.firstID + 1);
}

void DrawOffer(Gui& gui, const Part& part, const std::function<void()>& onBought) {
    const Shop::BuyRows rows;
    if (part.kind.leadsToStore || Memory::GetGold() >= PartPrice.gold) {
        gui.Label(rows.Label(rows.goldPrice), "GoldLabel", Shop::PriceText(PartPrice.gold, " Gold"));
        if (Shop::GoldButton(gui, rows.Button(rows.goldAction), PartPrice.gold)) BuyWithGold(part, onBought);
    }
    gui.Label(rows.Label(rows.cashPrice), "CashLabel", Shop::PriceText(PartPrice.cash, " Cash"));
    if (Shop::Action(gui, rows.Button(rows.cashAction), "Purchase") && BuyWithCash(part)) onBought();
}

bool DrawOwned(Gui& gui, const Part& part, bool installed) {
    const Shop::Deal deal{.offer = installed ? Shop::Offer::Installed : Shop::Offer::InInventory, .build = part.build};
    if (!Shop::DrawBuyBlock(gui, deal)) return false;
    part.Fit();
    return true;
}

}  // namespace kestrune::Premium
