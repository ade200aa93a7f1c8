#pragma once

#include <functional>
#include <optional>
#include <string>

#include "carbuild/Field.h"
#include "carbuild/PartPurchase.h"
#include "platform/gui/Gui.h"
#include "shop/Layout.h"

// Offering, buying and fitting a part of the current car.
namespace kestrune::Shop {

struct Price {
    int gold = 0, cash = 0;
};

enum class Offer { Installed, InInventory, CashOrGold, GoldOnly };

/// Gold buys any level; cash only the one above the highest owned.
constexpr Offer OfferFor(int level, int owned, int installed) {
    if (level == installed) return Offer::Installed;
    if (level <= owned) return Offer::InInventory;
    return level == owned + 1 ? Offer::CashOrGold : Offer::GoldOnly;
}

/// A part on show. Only the digits in which its build differs from the current car's are bought.
struct Deal {
    Offer offer = Offer::GoldOnly;
    Price price;
    std::string build;                     ///< the car with the part fitted
    std::optional<std::string> goldBuild;  ///< where gold buys more than cash does
    PurchasePayload payload;               ///< goes with a gold purchase
    std::function<void()> onPaidWithCash;  ///< sets ownership flags, before the car is saved
    std::optional<std::string> removed;    ///< the car without the part: "Remove" then stands in for "Installed"
    std::string_view installedStatus = "Owned", spareStatus = "Inventory";
    Words shortOfGold = Words::Translated;  ///< the gold row while the player cannot pay
    bool wholePriceTexts = false;           ///< "$5 Gold" is translated as it stands, not as "$", 5 and " Gold"
};

/// Level `level` of a field of the build, owned up to the inventory's digit.
Deal DealFor(Field field, int level, Price price);

/// Where the buy block's rows lie, in shares of the screen. Each button is below its label.
struct BuyRows {
    float x = 0.807f;  ///< of the labels
    float status = 0.48f, action = 0.545f;
    float goldPrice = 0.42f, goldAction = 0.485f;
    float cashPrice = 0.563f, cashAction = 0.628f;

    Rect Label(float y) const { return At(x, y, 0.16f, 0.075f); }
    Rect Button(float y) const { return At(x + 0.01f, y, 0.14f, 0.075f); }
};

/// The state and its button, or the two prices and theirs. True when a press has changed the build.
bool DrawBuyBlock(Gui& gui, const Deal& deal, const BuyRows& rows = {});

// The block's own pieces, for pages with rules of their own.

/// "$5 Gold", "$5000 Cash"; the unit has its leading blank.
std::string PriceText(int amount, std::string_view unit, Words words = Words::Translated);

/// A translated caption in the shops' button style, to press or only to read.
bool Action(Gui& gui, const Rect& rect, std::string_view caption);
void Status(Gui& gui, const Rect& rect, std::string_view caption);

/// "Purchase", or "Add Gold", which opens the store. True when a purchase is to be started.
bool GoldButton(Gui& gui, const Rect& rect, int gold, Words addGold = Words::Translated);
/// How many places for the gold question the page has drawn on this event: one beside each gold "Purchase", and one
/// on each row that offers its part for gold whether or not the player can pay. The question is shown in them.
inline int goldQuestionPlaces = 0;
/// Marks a place for the gold question on a row that asks before it looks at the gold.
inline void AskAboutGoldHere() { ++goldQuestionPlaces; }

/// Makes `build` the current car's, for free.
void Install(const std::string& build);

/// Raises the confirmation. The completion of the purchase fits the part and saves.
void BuyWithGold(int gold, const std::string& build, const PurchasePayload& payload = {});

/// Takes the cash, or tells the player that it is short.
bool PayCash(Price price);

/// Pays, fits, runs `onPaid` and saves.
bool BuyWithCash(Price price, const std::string& build, const std::function<void()>& onPaid = {});

/// After anything was paid for: copies the car into its record, owning all that is fitted, and has it saved.
void KeepPurchase();

}  // namespace kestrune::Shop
