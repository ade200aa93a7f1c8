/*
 * Sorts the wheel numbers into those the car has and those it can still buy, and draws the button
 * that installs or sells the wheel on the previewed build. `PopulateWheelsLists` asks `Owns` about
 * each number and keeps the answers in two lists. `DisplayWheelActionButton` decides from the
 * purchased list, so the lists must be filled before it draws, and again after a purchase. Cash
 * purchases are fitted here as soon as they are paid, while gold purchases carry the new build
 * along in their parameters.
 */
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/hubs/Hubs.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Format.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/chassis/ChassisTires.h"
#include "store/RealRacerUtil.h"

// Which wheels a car owns, and buying the others.
namespace kestrune {
namespace {

// `PopulateWheelsLists` stops at `LastWheel`, so a higher wheel number would reach neither list.
constexpr int StockWheel = 0, LastWheel = 40;
constexpr int StandardWheelsIDStart = 1, PremiumWheelsIDStart = 10;
constexpr int StandardCash = 500, PremiumGold = 15, UnlistedSpecialtyGold = 50;

/// The real racer whose car alone has that wheel; 0 for a wheel that is sold.
int ExclusiveRacerOf(int wheel) { return wheel == 30 || wheel == 31 ? 19 : wheel == 40 ? 23 : 0; }

/// One wheel of a class brings the whole class and those below it.
bool HasPurchasedWheelsFrom(int first) {
    return std::ranges::any_of(std::array{Build::FrontWheel, Build::RearWheel}, [first](Field axle) {
        const int best = axle.Read(Memory::VehiclePartsInventory);
        // A specialty number in the field proves nothing about the lower classes, hence the upper
        // bound. A front wheel of 4 with a stock rear one gives true from 1 and false from 10.
        return best >= first && best < FirstPremiumID::SpecialtyWheel;
    });
}

bool HasPurchasedStandardWheels() { return HasPurchasedWheelsFrom(StandardWheelsIDStart); }
bool HasPurchasedPremiumWheels() { return HasPurchasedWheelsFrom(PremiumWheelsIDStart); }

bool HasPurchasedSpecialtyWheelID(int wheel) {
    return OwnsPremiumPart(Memory::SpecialtyWheels, FirstPremiumID::SpecialtyWheel, wheel);
}

/// Nothing if this car cannot have it, or if there is no such wheel.
std::optional<bool> Owns(int wheel) {
    if (wheel == StockWheel) return true;
    if (Memory::IsStandardWheel(wheel)) return HasPurchasedStandardWheels();
    if (Memory::IsPremiumWheel(wheel)) return HasPurchasedPremiumWheels();
    if (!Memory::IsSpecialtyWheel(wheel)) return {};
    // An exclusive wheel never yields false: it is either owned or absent from both lists.
    if (const int racer = ExclusiveRacerOf(wheel))
        return Memory::IsRealRacer() == racer ? std::optional(true) : std::nullopt;
    return HasPurchasedSpecialtyWheelID(wheel);
}

Rect PriceRect(float offset) { return Shop::AtLeft(0.033f, offset + 0.585f, 0.16f, 0.075f); }
Rect ButtonRect(float y) { return Shop::AtLeft(0.043f, y, 0.14f, 0.075f); }
Rect PurchaseRect(float offset) { return ButtonRect(offset + 0.647f); }

void OfferForGold(Gui& gui, float offset, const std::string& prefix, GoldItemPurchaseParameters purchase) {
    gui.Label(PriceRect(offset), "GoldLabel", fmt::format("{}{}{}", prefix, purchase.price, Tr(" Gold")));
    if (!Shop::GoldButton(gui, PurchaseRect(offset), purchase.price)) return;
    // `purchase` is this function's own copy, so what all gold offers share is filled in here and
    // the callers give only item, price and build.
    purchase.extendedVehicleIDAfterPurchase = Memory::VehicleExtendedID;
    purchase.carIndex = Memory::CarIndex;
    purchase.OnCompletedPurchase = [](const GoldItemPurchaseParameters&) { MenuDriver::RefreshPage(); };
    Memory::PurchaseGoldItem(purchase);
}

/// True when it has been paid for.
bool DisplayStandardWheelPurchaseButton(Gui& gui, float offset) {
    gui.Label(PriceRect(offset), "CashLabel",
              fmt::format("{}{}{}", Tr("Standard Wheels $"), StandardCash, Tr(" Cash")));
    if (!Shop::Action(gui, PurchaseRect(offset), "Purchase")) return false;
    // The cash is taken by this call, so on true the caller must go on to save the build.
    if (Memory::SubtractModCash(StandardCash)) return true;
    MainMenu::PopUpText = "Not Enough Cash";
    return false;
}

void DisplayPremiumWheelPurchaseButton(Gui& gui, float offset, const std::string& build) {
    // The two spellings are separate texts to translate; 15 gold is already enough for the first.
    OfferForGold(gui, offset, Tr(Memory::GetGold() >= PremiumGold ? "Premium Wheels $" : "Premium wheels $"),
                 {.item = GoldItemPurchase::PremiumWheel, .price = PremiumGold, .newVehicleIDAfterPurchase = build});
}

void DisplaySpecialtyWheelPurchaseButton(Gui& gui, float offset, int wheel, const std::string& build) {
    // A wheel missing from the price list costs `UnlistedSpecialtyGold`.
    const auto listed = PriceOf(RealRacerUtil::SpecialtyWheelPrices, wheel, UnlistedSpecialtyGold);
    const int gold = RoundToInt(listed.CurrentPrice);
    // The offer asks before it looks at the gold, so its question outlasts a balance that falls short.
    Shop::AskAboutGoldHere();
    OfferForGold(
        gui, offset, "$",
        {.item = GoldItemPurchase::SpecialtyWheel, .price = gold, .newVehicleIDAfterPurchase = build, .partID = wheel});
    const Rect button = PurchaseRect(offset);
    // The badge is a square as high as the button, at its left end, and appears only when the
    // balance covers the price.
    if (listed.OnSale() && Memory::GetGold() >= gold)
        gui.Label({button.x, button.y, button.height, button.height}, "PartsButtonSale");
}

std::string InstallCaption(float flashSecondsLeft) {
    // Counting down, the caption is lit until 1 second is left, plain until 0.5, and lit again
    // until 0: at 0.75 it is plain, at 0.4 lit.
    const bool lit = flashSecondsLeft >= 1 || (flashSecondsLeft > 0 && flashSecondsLeft <= 0.5f);
    return lit ? fmt::format("<color=#00AFE8FF>{}</color>", Tr("Install")) : "Install";
}

}  // namespace

void ChassisTires::PopulateWheelsLists() {
    wheelsPurchased.clear();
    wheelsNotPurchased.clear();
    // The condition tests whether there is an answer at all; `*owned` is the answer that picks the
    // list.
    for (int wheel = StockWheel; wheel <= LastWheel; ++wheel)
        if (const auto owned = Owns(wheel)) (*owned ? wheelsPurchased : wheelsNotPurchased).push_back(wheel);
}

void ChassisTires::DisplayWheelActionButton(Gui& gui, const Axle& axle, float offset) const {
    const int wheel = axle.wheel.Read(ChassisMenu::VehicleID);
    const std::string build = axle.Fitted(Memory::VehicleID, ChassisMenu::VehicleID);
    // Ownership comes first, so that an owned wheel of any class gets the install button. What is
    // left and neither premium nor specialty is sold as standard.
    if (std::ranges::count(wheelsPurchased, wheel) > 0) {
        DisplayWheelInstallButton(gui, axle, offset, build);
    } else if (Memory::IsPremiumWheel(wheel)) {
        DisplayPremiumWheelPurchaseButton(gui, offset, build);
    } else if (Memory::IsSpecialtyWheel(wheel)) {
        DisplaySpecialtyWheelPurchaseButton(gui, offset, wheel, build);
    } else if (DisplayStandardWheelPurchaseButton(gui, offset)) {
        SaveInstallation(build);
        MenuDriver::RefreshPage();
    }
}

void ChassisTires::DisplayWheelInstallButton(Gui& gui, const Axle& axle, float offset, const std::string& build) const {
    // Slightly higher than the purchase button, since no price is drawn above it.
    const Rect button = ButtonRect(offset + 0.625f);
    if (axle.IsFitted(Memory::VehicleID, ChassisMenu::VehicleID))
        Shop::Status(gui, button, "Installed");
    else if (Shop::Action(gui, button, InstallCaption(flashTimer_)))
        SaveInstallation(build);
}

}  // namespace kestrune
