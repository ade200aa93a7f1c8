/*
 * Draws the page of a car that is no real racer: the choice of condition, the description, and the
 * prices with their buttons. `DrawStandardCar` picks one of two offer tables, finds the offer for
 * `MainMenu::Condition` and puts the current price into a copy. That copy goes to all the drawing
 * below, so the price shown and the price charged are the same. A cash price of 0 makes an offer
 * gold only. Gold purchases go through `Memory::PurchaseItem`, while a cash purchase is paid and
 * added to the garage here.
 */
#include <fmt/format.h>

#include "carbuild/VehiclePrice.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/presets/Presets.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/dealership/CarPage.h"
#include "platform/input/ScreenKeyboard.h"
#include "shop/Layout.h"
#include "store/GoldMenu.h"

namespace kestrune::CarPage {
namespace {

using namespace SaleCondition;

/// A kind of car in one condition.
struct Offer {
    // Compared with `MainMenu::Condition` to find the offer, so it must be unique within a table.
    std::string_view condition;
    // Also the stem of the style for the chosen condition: "Builder" becomes "BuilderLabel".
    const char* style;  ///< of its button in the selector
    const char* title;
    const char* description;
    int GoldPrice;
    const char* goldUnit = " Gold";
    int CashPrice = 0;  ///< 0 if it is sold for gold only
    const char* cashUnit = " Cash";
    bool onSale = false;
};
using Offers = std::array<Offer, 3>;

// The price in both tables, and also the crossed-out one that is shown during a sale.
constexpr int TurnKeyPrice = 100;

// The order here is the selector's order from top to bottom. The turn-key offer leaves the cash
// price at 0, which makes it gold only.
constexpr Offers SteelOffers{{
    {Builder, "Builder", "Builder",
     "Builder Cars Run, Drive and can be raced. Perfect for entry level racing. Will need Upgrading to be Competitive "
     "in Fast Racing Classes.",
     15, " Gold", 8000},
    {Restored, "Restored", "Restored",
     "Perfect For Intermediate Level Racing. Equipped with engine and chassis upgrades, Restored Body and Unlimited "
     "Paint.",
     25, " nitrous", 20000, " no nitrous"},
    {TurnKey, "TurnKey", "Turn Key",
     "Ready to Go! Tuned Engine, Chassis and Trans. Unlimited Paint and Lettering. Competitive in All Racing Classes.",
     TurnKeyPrice},
}};

// Uses the same three conditions for kinds of engine: for a pro mod, `Restored` means nitrous and
// `TurnKey` means blown. Code that tests the condition relies on this.
constexpr Offers ProModOffers{{
    {Builder, "MountainProMod", "Mountain Motor",
     "Mountain Motor Pro Mods. Naturally Aspirated Big Block. No Cubic Inch Limit. Cast or Billet Heads.", 15, " Gold",
     125000},
    {Restored, "NitrousProMod", "Nitrous", "Nitrous Pro Mods. Big Block. No Cubic Inch Limit. Billet Heads.", 50,
     " nitrous", 250000, " nitrous"},
    {TurnKey, "BoostedProMod", "Blown", "Blown Pro Mods! The Quickest and Fastest Door Cars on the Planet!",
     TurnKeyPrice},
}};

/// The title data price each model's turn-key version. The last entry for it counts.
Offer WithCurrentPrice(Offer offer) {
    for (const VehicleGoldPrice& price : VehiclePrice::VehicleGoldPrices) {
        if (offer.condition != TurnKey || price.ID != Memory::PartIndex) continue;
        // An entry with 80 now and 100 by default gives a price of 80 and marks a sale. Without an
        // entry the table's price stays.
        offer.GoldPrice = price.CurrentPrice;
        offer.onSale = price.CurrentPrice != price.DefaultPrice;
    }
    return offer;
}

// The unit brings its own leading blank: 15 and " Gold" give "$15 Gold".
std::string Priced(int amount, std::string_view unit) { return fmt::format("${}{}", amount, Tr(unit)); }

void DrawSelector(Gui& gui, const Offers& offers) {
    float y = 0.16f;
    for (const Offer& offer : offers) {
        // The rows start at 0.16, 0.24 and 0.32, so the third ends at 0.39, just above the prices
        // at 0.42. A fourth would run into them.
        const Rect place = At(0.81f, y, 0.156f, 0.07f);
        if (MainMenu::Condition == offer.condition)
            gui.Label(place, std::string(offer.style) + "Label");
        else if (gui.Button(place, offer.style))
            MainMenu::Condition = offer.condition;
        y += 0.08f;
    }
    gui.Label(At(0.795f, 0.0925f, 0.2f, 0.05f), "MainTitle", Tr("Condition"));
}

/// True if it offers the purchase itself.
bool DrawGoldButton(Gui& gui, const Rect& place, const Offer& offer) {
    if (DrawGarageFull(gui, place)) return false;
    const bool turnKey = offer.condition == TurnKey;
    if (Memory::GetGold() < offer.GoldPrice) {
        // For a turn-key car a press always leads to the store; for the others only once the
        // player has a car.
        if (gui.Button(place, "PartsButton", Tr(turnKey ? "Add Gold" : "Not Enough Gold")) &&
            (turnKey || Memory::VehicleCount != 0))
            MainMenu::OpenStore("Gold");
        return false;
    }
    // Reached only with room in the garage and enough gold, so the dialog is not drawn without
    // them.
    if (MainMenu::isDisplayingConfirmGoldPurchaseDialog) MainMenu::DisplayGoldPurchaseConfirmationDialog();
    // What is bought is the car that `Memory` holds now, the preset of the model on show; the
    // offer supplies just the price and the kind.
    if (gui.Button(place, "PartsButton", Tr("Purchase")) && !Memory::PurchaseInProgress)
        Memory::PurchaseItem(Memory::VehicleID, Memory::VehicleExtendedID, "", offer.GoldPrice,
                             {.kind = turnKey ? PurchaseKind::PremiumCar : PurchaseKind::Car});
    return true;
}

void FitNitrousProModExtras(VData& car) {
    car.Horsepower = "1650";
    // Sets each place to '1' and keeps the length as it was.
    car.PremiumWheels.assign(car.PremiumWheels.size(), '1');
    car.PowerAdder = "100000000";
    Build::PowerAdder.Write(car.VehiclePartsInventory, static_cast<int>(Adder::NitrousFogger));
    Build::PowerAdder.Write(car.VehicleID, static_cast<int>(Adder::NitrousPlate));
}

// The cash is already spent when this runs, so nothing here may turn the purchase down.
void BuyVehicleWithCash(const Offer& offer) {
    VData car{.VehicleID = Memory::VehicleID,
              .PaintID = Memory::PaintID,
              .Plate = Memory::PlateID,
              .VehicleExtendedID = Memory::VehicleExtendedID};
    // Turn-key cars have no cash price, so among pro mods this means the nitrous one.
    if (Memory::IsProMod() && offer.condition != Builder) FitNitrousProModExtras(car);
    MenuDriver::ActivateMain("GarageMyCar");
    // Only while it is open: a closed one may still wait to be read by the page that opened it.
    if (MainMenu::keyboard && MainMenu::keyboard->Active()) MainMenu::keyboard->text = Memory::VehicleDescription;
    GoldMenu::AddVehicle(std::move(car));
    // Has to follow `AddVehicle`, or the new car would not be there to save.
    GoldMenu::SaveData();
}

void DrawCashButton(Gui& gui, const Offer& offer) {
    // Checked before the payment, so that no cash is taken for a car without a slot.
    if (DrawGarageFull(gui, LowerButton())) return;
    // A gold purchase in flight does not hold this back: its car takes the next free slot when it is paid.
    if (!gui.Button(LowerButton(), "PartsButton", Tr("Buy With Cash"))) return;
    // Test and payment in one: true means that the cash has been taken. With 5000 cash and 20
    // gold, a Builder car at 8000 or 15 fails here, and the message points to gold.
    if (Memory::SubtractModCash(offer.CashPrice)) return BuyVehicleWithCash(offer);
    MainMenu::PopUpText = Memory::GetGold() < offer.GoldPrice ? "Not Enough Cash. Would You Like To Add Gold Coins?"
                                                              : "Not Enough Cash. Please Use Gold Coins For Purchase.";
}

void DrawGoldAndCash(Gui& gui, const Offer& offer) {
    gui.Label(At(0.807f, 0.42f, 0.16f, 0.075f), "GoldLabel", Priced(offer.GoldPrice, offer.goldUnit));
    DrawGoldButton(gui, UpperButton(), offer);
    // The longer text of a restored car has a wider place.
    const Rect cashPlace =
        offer.condition == Builder ? At(0.807f, 0.563f, 0.16f, 0.075f) : At(0.8f, 0.563f, 0.174f, 0.075f);
    gui.Label(cashPlace, "CashLabel", Priced(offer.CashPrice, offer.cashUnit));
    DrawCashButton(gui, offer);
}

void DrawGoldOnly(Gui& gui, const Offer& offer) {
    gui.Label(At(0.807f, 0.42f, 0.16f, 0.15f), "AnalysisBody",
              Tr("Includes A Complete Inventory of All Nitrous, Turbo and Blower Engines"));
    gui.Label(At(0.801f, 0.563f, 0.172f, 0.075f), "GoldLabel", Priced(offer.GoldPrice, offer.goldUnit));
    // The old price and the badge belong to the purchase button. With a full garage or too little
    // gold another button stands in its place, so they are left out.
    if (!DrawGoldButton(gui, LowerButton(), offer) || !offer.onSale) return;
    gui.Label(At(0.801f, 0.533f, 0.172f, 0.075f), "GoldLabel", Priced(TurnKeyPrice, offer.goldUnit));
    // Crosses out the old price: that label runs from 0.533 to 0.608, and the line is centred on
    // its middle, 0.5705.
    gui.Label(At(0.851f, 0.568f, 0.072f, 0.005f), "GoldLine");
    DrawSaleBadge(gui);
}

}  // namespace

void DrawStandardCar(Gui& gui) {
    const Offers& offers = Memory::IsProMod() ? ProModOffers : SteelOffers;
    // Looked up before the selector is drawn, so a press there changes the rest of the page from
    // the next frame on.
    const auto chosen = std::ranges::find(offers, MainMenu::Condition, &Offer::condition);
    DrawSelector(gui, offers);
    // A condition that matches no offer leaves just the selector, from which the player can pick a
    // valid one.
    if (chosen == offers.end()) return;

    const Offer offer = WithCurrentPrice(*chosen);
    Shop::DrawLeftTitle(gui, offer.title, 0);
    gui.Label(Shop::AtLeft(0.025f, 0.18f, 0.175f, 0.28f), "AnalysisBody", Tr(offer.description));
    if (offer.CashPrice != 0)
        DrawGoldAndCash(gui, offer);
    else
        DrawGoldOnly(gui, offer);
}

}  // namespace kestrune::CarPage
