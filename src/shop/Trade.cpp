/*
 * Draws the block that sells or fits one part, and carries out what the player presses. DealFor
 * compares a level with the car's fitted and owned digits, and DrawBuyBlock picks the rows for the
 * resulting offer. Cash is settled at once, through BuyWithCash, Install and KeepPurchase, while
 * BuyWithGold only requests a purchase that completes later. The current car and its inventory are
 * shared through Memory.
 */
#include "shop/Trade.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"
#include "store/GoldMenu.h"

namespace kestrune::Shop {
namespace {

bool DrawOwned(Gui& gui, const Deal& deal, const BuyRows& rows) {
    const bool installed = deal.offer == Offer::Installed;
    const Rect button = rows.Button(rows.action);
    gui.Label(rows.Label(rows.status), "PartsText", Tr(installed ? deal.installedStatus : deal.spareStatus));
    if (installed && !deal.removed) {
        Status(gui, button, "Installed");
        return false;
    }
    if (!Action(gui, button, installed ? "Remove" : "Install")) return false;
    // An installed part without a removed build has returned above, so removed has a value here.
    Install(installed ? *deal.removed : deal.build);
    return true;
}

// Returns true for cash only: a gold press merely starts a purchase, so the build has not changed
// yet.
bool DrawForSale(Gui& gui, const Deal& deal, const BuyRows& rows) {
    const Words words = Memory::GetGold() < deal.price.gold ? deal.shortOfGold : Words::Translated;
    const auto priceText = [&deal](int amount, std::string_view unit, Words shown) {
        return deal.wholePriceTexts ? Shown(fmt::format("${}{}", amount, unit), shown) : PriceText(amount, unit, shown);
    };
    gui.Label(rows.Label(rows.goldPrice), "GoldLabel", priceText(deal.price.gold, " Gold", words));
    if (GoldButton(gui, rows.Button(rows.goldAction), deal.price.gold, words))
        BuyWithGold(deal.price.gold, deal.goldBuild.value_or(deal.build), deal.payload);

    gui.Label(rows.Label(rows.cashPrice), "CashLabel", priceText(deal.price.cash, " Cash", Words::Translated));
    if (deal.offer == Offer::CashOrGold)
        return Action(gui, rows.Button(rows.cashAction), "Purchase") &&
               BuyWithCash(deal.price, deal.build, deal.onPaidWithCash);
    Status(gui, rows.Button(rows.cashAction), "Locked");
    return false;
}

}  // namespace

// With 2 owned and 1 fitted, level 1 is Installed, 2 InInventory, 3 CashOrGold and 4 GoldOnly.
Deal DealFor(Field field, int level, Price price) {
    return {OfferFor(level, field.Read(Memory::VehiclePartsInventory), field.Read(Memory::VehicleID)), price,
            field.With(Memory::VehicleID, level)};
}

bool DrawBuyBlock(Gui& gui, const Deal& deal, const BuyRows& rows) {
    const bool owned = deal.offer == Offer::Installed || deal.offer == Offer::InInventory;
    return owned ? DrawOwned(gui, deal, rows) : DrawForSale(gui, deal, rows);
}

std::string PriceText(int amount, std::string_view unit, Words words) {
    return fmt::format("${}{}", amount, Shown(unit, words));
}

bool Action(Gui& gui, const Rect& rect, std::string_view caption) {
    return gui.Button(rect, "PartsButton", Tr(caption));
}

// Looks like a dimmed button, but is drawn as a label and so takes no press.
void Status(Gui& gui, const Rect& rect, std::string_view caption) {
    const auto dimmed = gui.Tinted(Colors::White.WithAlpha(0.55f));
    gui.Label(rect, "PartsButton", Tr(caption));
}

// Counts a place whenever the affordable button is drawn, not when it is pressed, because ShopPage
// shows the question by that count. A press while a purchase is in progress gives false, so no
// second one starts.
bool GoldButton(Gui& gui, const Rect& rect, int gold, Words addGold) {
    if (Memory::GetGold() >= gold) {
        AskAboutGoldHere();
        return Action(gui, rect, "Purchase") && !Memory::PurchaseInProgress;
    }
    if (gui.Button(rect, "PartsButton", Shown("Add Gold", addGold))) MenuDriver::ActivateOther("Gold");
    return false;
}

void Install(const std::string& build) { Memory::SetExtendedVehicleID(build, Memory::VehicleExtendedID); }

void BuyWithGold(int gold, const std::string& build, const PurchasePayload& payload) {
    Memory::PurchaseItem(Memory::VehicleID, Memory::VehicleExtendedID, build, gold, payload);
}

// The message depends on the gold: at a price of 5, a player with 3 is offered more coins, and one
// with 5 is told to use them.
bool PayCash(Price price) {
    if (Memory::SubtractModCash(price.cash)) return true;
    MainMenu::PopUpText = Tr(Memory::GetGold() < price.gold ? "Not Enough Cash. Would You Like To Add Gold Coins?"
                                                            : "Not Enough Cash. Please Use Gold Coins For Purchase.");
    return false;
}

// Payment comes first, so a refusal leaves the build as it was. Install must precede KeepPurchase,
// which reads the fitted build, and onPaid runs between them so that what it sets is saved too.
bool BuyWithCash(Price price, const std::string& build, const std::function<void()>& onPaid) {
    if (!PayCash(price)) return false;
    Install(build);
    if (onPaid) onPaid();
    KeepPurchase();
    return true;
}

void KeepPurchase() {
    // Ownership is raised before the car is copied, so that its record already counts the new part
    // as owned.
    Build::RaiseInventory(Memory::VehiclePartsInventory, Memory::VehicleID);
    GoldMenu::UpdateVehicle(Memory::CarIndex);
    // Saved with the next frame, whose end sends the charge.
    GoldMenu::bNewCar = true;
    GoldMenu::DelayAutosave(0);
}

}  // namespace kestrune::Shop
