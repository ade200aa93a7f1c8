// The pages "Cash" and "Gold".
#include <span>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "platform/backend/Backend.h"
#include "platform/backend/wire/Catalogue.h"
#include "platform/device/Device.h"
#include "shop/Layout.h"
#include "store/GoldMenu.h"
#include "store/Purchaser.h"

namespace kestrune {
namespace {

using Shop::OnScreen;

/// A pack's card. Its places are in shares of the screen.
struct Card {
    // The side is a share of the screen's height, and x and y are the top left corner.
    struct Marker {
        float x, y, side;
    };

    // Index into GoldMenu's price list: 0 to 4 are gold packs, 5 to 9 cash packs. The defaults
    // repeat after five, so card 7 falls back to the third price, 9.99.
    int priceIndex;
    // The catalogue id, in the case the catalogue uses; IdInThisStore adapts it for the store
    // later.
    const char* product;
    const char* picture;
    // Null for a card without a badge.
    const char* badge;
    const char* title;
    // Null if the title says it all. Otherwise this is a second line, and the title above it is
    // shown untranslated.
    const char* bonus;
    Rect frame, pictureAt, titleAt, buttonAt;
    // Place of the larger sale marker on the picture; a smaller one goes on the button.
    Marker saleAt;
};

// clang-format off
constexpr Card Cards[] = {
    {5, "25kCash", "Cash25000", nullptr, "$25,000 Game Cash", nullptr,
     {0.02f, 0.093f, 0.17f, 0.3f}, {0.04f, 0.16f, 0.13f, 0.12f}, {0.02f, 0.104f, 0.17f, 0.16f}, {0.04f, 0.3f, 0.13f, 0.075f}, {0.065f, 0.165f, 0.06f}},
    {6, "100kCash", "Cash100000", nullptr, "$100,000 Game Cash", nullptr,
     {0.02f, 0.425f, 0.17f, 0.3f}, {0.04f, 0.492f, 0.13f, 0.12f}, {0.02f, 0.436f, 0.17f, 0.16f}, {0.04f, 0.632f, 0.13f, 0.075f}, {0.038f, 0.49f, 0.097f}},
    {7, "250kCash", "Cash250000", "50FreeGold", "$250,000", "+50 Free Gold!",
     {0.21f, 0.093f, 0.17f, 0.627f}, {0.23f, 0.27f, 0.13f, 0.26f}, {0.27f, 0.104f, 0.11f, 0.16f}, {0.23f, 0.632f, 0.13f, 0.075f}, {0.232f, 0.278f, 0.08f}},
    {8, "500kCash", "Cash500000", "100FreeGold", "$500,000 Cash", "+100 Free Gold!",
     {0.4f, 0.138f, 0.2f, 0.582f}, {0.42f, 0.26f, 0.16f, 0.35f}, {0.46f, 0.149f, 0.14f, 0.16f}, {0.435f, 0.632f, 0.13f, 0.075f}, {0.425f, 0.28f, 0.09f}},
    {9, "1mCash", "Cash1000000", "150FreeGold", "$1,000,000 Game Cash + $150 Free Gold!", nullptr,
     {0.62f, 0.093f, 0.36f, 0.527f}, {0.621f, 0.16f, 0.358f, 0.4f}, {0.68f, 0.104f, 0.3f, 0.16f}, {0.835f, 0.532f, 0.13f, 0.075f}, {0.736f, 0.16f, 0.1f}},
    {0, "10Gold", "Gold10", nullptr, "10 Gold Coins", nullptr,
     {0.02f, 0.093f, 0.17f, 0.3f}, {0.065f, 0.16f, 0.08f, 0.12f}, {0.02f, 0.104f, 0.17f, 0.16f}, {0.04f, 0.3f, 0.13f, 0.075f}, {0.065f, 0.1585f, 0.075f}},
    {1, "25Gold", "Gold25", nullptr, "25 Gold Coins", nullptr,
     {0.02f, 0.425f, 0.17f, 0.3f}, {0.04f, 0.492f, 0.13f, 0.12f}, {0.02f, 0.436f, 0.17f, 0.16f}, {0.04f, 0.632f, 0.13f, 0.075f}, {0.04f, 0.488f, 0.075f}},
    {2, "150Gold", "Gold150", "GoodDeal", "150 Gold Coins", nullptr,
     {0.21f, 0.093f, 0.17f, 0.627f}, {0.22f, 0.28f, 0.15f, 0.26f}, {0.23f, 0.104f, 0.17f, 0.16f}, {0.23f, 0.632f, 0.13f, 0.075f}, {0.22f, 0.405f, 0.085f}},
    {3, "300Gold", "Gold300", "BetterDeal", "300 Gold Coins", nullptr,
     {0.4f, 0.138f, 0.2f, 0.582f}, {0.401f, 0.28f, 0.198f, 0.3f}, {0.46f, 0.149f, 0.14f, 0.16f}, {0.435f, 0.632f, 0.14f, 0.075f}, {0.401f, 0.275f, 0.1f}},
    {4, "500Gold", "Gold500", "BestDeal", "500 Gold Coins", nullptr,
     {0.62f, 0.093f, 0.18f, 0.527f}, {0.64f, 0.16f, 0.15f, 0.31f}, {0.67f, 0.104f, 0.15f, 0.16f}, {0.64f, 0.532f, 0.14f, 0.075f}, {0.64f, 0.197f, 0.075f}},
};
// clang-format on
constexpr auto CashCards = std::span(Cards).first<5>(), GoldCards = std::span(Cards).last<5>();

// A rate this high or higher means that there is none to show, and the page prints an error in its
// place.
constexpr int UnknownExchangeRate = 1'000'000'000;

// At gets no width; the height it works out serves for both sides, which keeps the marker square
// on any screen shape.
void DrawSaleMarker(Gui& gui, const Card::Marker& marker) {
    const Rect place = At(marker.x, marker.y, 0, marker.side);
    gui.Label({place.x, place.y, place.height, place.height}, "PartsButtonSale");
}

/// A square whose side is a tenth of the screen's width, a little above and left of the card.
void DrawBadge(Gui& gui, const Card& card) {
    if (!card.badge) return;
    // For a frame at 0.21, 0.093 the badge starts at 0.201, 0.077.
    const Rect place = At(card.frame.x - 0.009f, card.frame.y - 0.016f, 0.1f, 0);
    gui.Label({place.x, place.y, place.width, place.width}, card.badge);
}

// Labels drawn later cover earlier ones, so the order of the calls decides what lies on top:
// frame, picture, texts, button, sale markers.
void DrawCard(Gui& gui, const Card& card) {
    // The result is dereferenced unchecked, so each product named in Cards must have an entry in
    // the catalogue.
    const Backend::Product& product = *Backend::FindProduct(card.product);
    // Any cash makes it a cash card, even where the pack also brings free gold.
    const bool cash = product.cash > 0;
    const char* textStyle = cash ? "TextGreen" : "TextGold";
    gui.Label(OnScreen(card.frame), "BasicButton");
    gui.Label(OnScreen(card.pictureAt), card.picture);
    // A cash card's bonus badge lies under its title, a gold card's deal badge over its button.
    if (cash) DrawBadge(gui, card);
    gui.Label(OnScreen(card.titleAt), textStyle, card.bonus ? card.title : Tr(card.title));
    // The bonus line reuses the title's rectangle, moved down by 0.036 of the screen.
    if (card.bonus)
        gui.Label(At(card.titleAt.x, card.titleAt.y + 0.036f, card.titleAt.width, card.titleAt.height), textStyle,
                  Tr(card.bonus));

    // Looked up on every pass, so a replaced price list shows at once.
    const RealMoneyPurchasePrice price = GoldMenu::GetCurrentPriceOf(card.priceIndex);
    // A gold button reads like "10 Gold - $1.99", a cash button just "$1.99".
    const std::string name = cash ? "" : Tr(fmt::format("{} Gold", product.gold)) + " - ";
    // Only the product's id is passed on; the price shown here plays no part in the purchase.
    // OnGui has already made sure that PurchaseProcessor is set.
    if (gui.Button(OnScreen(card.buttonAt), "PurchaseButton", fmt::format("{}${:.2f}", name, price.CurrentPrice)))
        GoldMenu::PurchaseProcessor->BuyConsumable(product.id);
    if (!cash) DrawBadge(gui, card);
    // Any difference from the default price counts as a sale, a higher price included.
    if (!price.OnSale()) return;
    DrawSaleMarker(gui, {card.buttonAt.x, card.buttonAt.y, 0.055f});
    DrawSaleMarker(gui, card.saleAt);
}

// Fills the strip from 0.82 to 0.98 of the width, which the gold cards leave free: the last of
// them ends at 0.62 + 0.18 = 0.8.
void ShowAdsOption(Gui& gui) {
    const auto line = [&](float y, const std::string& text) { gui.Label(At(0.82f, y, 0.16f, 0.15f), "TextAds", text); };
    const auto button = [&](float y, std::string_view text) {
        return gui.Button(At(0.83f, y, 0.14f, 0.075f), "PurchaseButton", Tr(text));
    };
    gui.Label(At(0.82f, 0.093f, 0.16f, 0.527f), "BasicButton");
    gui.Label(At(0.82f, 0.1f, 0.16f, 0.15f), "TextGold", Tr("Watch Ads For Gold"));
    line(0.16f,
         Tr("Each ad watched earns 100 ad credits that can be exchanged at the current or a future exchange rate"));
    if (button(0.3f, "Watch Ad")) MenuDriver::ActivateHelperScript("AdsManagerV2");
    line(0.39f, fmt::format("<color=#00ffffff>{}{}</color>", Tr("Earned Ad Credits: "), Memory::adCredits));
    line(0.465f, Tr("Today's Exchange Rate"));
    // Returning here also leaves out the convert button, so nothing can be exchanged while the
    // rate is unknown.
    if (Memory::AdCreditExchangeRate >= UnknownExchangeRate)
        return gui.Label(At(0.82f, 0.475f, 0.155f, 0.15f), "TextAds", Tr("Error Retrieving Exchange Rate"));
    // The rate is the number of ad credits for one gold.
    line(0.495f, fmt::format("{} AC = {}", Memory::AdCreditExchangeRate, Tr("1 Gold")));
    // The backend does the exchange and is sent no amount; the header's currency is refreshed once
    // it answers.
    if (button(0.532f, "Convert To Gold"))
        Backend::CallFunction("convertAdCredits", nullptr, [](const Json&) { Header::UpdateUserCurrency(); });
}

// One sentence in two labels, each translated by itself, so both keys must stay as they are split
// here.
void ShowOnlineDatabaseMessage(Gui& gui) {
    gui.Label(At(0.62f, 0.65f, 0.36f, 0.16f), "TextGold", Tr("All purchases are permanently stored"));
    gui.Label(At(0.62f, 0.69f, 0.36f, 0.16f), "TextGold", Tr("in online database attached to your account."));
}

// Tells apart two reasons: without a PurchaseProcessor the player is not logged in, and otherwise
// the store has not initialised. The settings hint therefore also shows while initialisation is
// still under way. On other platforms the second case draws nothing.
void DrawNotLoaded(Gui& gui) {
    const auto say = [&](std::string_view text) { gui.Label(At(0, 0, 1, 0.82f), "BigText", Tr(text)); };
    if (!GoldMenu::PurchaseProcessor) {
        say("Store Not Loaded\n\nPlease log in.");
        if (gui.Button(At(0.41f, 0.547f, 0.18f, 0.075f), "PurchaseButton", Tr("Sign Up or Log In")))
            MenuDriver::ActivateSub("AccountsMain");
    } else if (Device::Kind() == DeviceKind::Android) {
        say("Store Not Loaded\n\nPlease check your Play Store settings");
    } else if (Device::Kind() == DeviceKind::Ios) {
        say("Store Not Loaded\n\nPlease check your App Store settings");
    }
}

}  // namespace

void GoldMenu::OnGui(Gui& gui) {
    // Runs before the screen is checked, so the Purchaser lives as long as the login, whatever
    // page is open, and can go on granting items from its OnFrame. A logout destroys it on the
    // next pass.
    Memory::LoggedIn == 1 ? StartPurchaseProcessor() : StopPurchaseProcessor();
    const bool gold = Memory::GameScreen == "Gold";
    if (!gold && Memory::GameScreen != "Cash") return;

    gui.Use("GUI_Gold", 2);
    gui.SetFontSizes({{"PurchaseButton", 14}, {"TextGreen", 20}, {"TextGold", 20}, {"BigText", 22}, {"TextAds", 10}});
    // The cards need both: a live Purchaser to buy through and a store that knows the products.
    if (!PurchaseProcessor || !Purchaser::IsInitialized()) return DrawNotLoaded(gui);
    for (const Card& card : gold ? GoldCards : CashCards) DrawCard(gui, card);
    if (gold) ShowAdsOption(gui);
    ShowOnlineDatabaseMessage(gui);
}

}  // namespace kestrune
