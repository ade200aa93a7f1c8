/*
 * Keeps a player's gold, cash, ad credits and items. Changes to balances here go through
 * ChangeBalance, which holds them between zero and the largest int. A product pays in two steps:
 * GiveProduct adds an item, and AddGold later credits its gold once. An ad takes a similar path:
 * RequestAd tells the wait, AdServed starts the next wait and leaves an unpaid mark,
 * SandboxAdWatched trades that mark for credits, and ConvertAdCredits turns credits into gold.
 */
#include "server/calls/Economy.h"

#include <algorithm>
#include <climits>

#include "platform/backend/wire/Catalogue.h"
#include "platform/base/Encoding.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"

namespace kestrune::Server {
namespace {

constexpr int CreditsPerAd = 100;
constexpr Seconds AdCoolDown = Minute;

// Gives a reference into the caller's copy, so a change reaches the storage only when that copy is
// saved. An unknown currency is refused.
int& BalanceIn(Balances& balances, std::string_view currency) {
    if (currency == Gold) return balances.gold;
    if (currency == Cash) return balances.cash;
    Require(currency == AdCredits, ErrorCode::NotFound, "There is no such currency.");
    return balances.adCredits;
}

template <int Sign>
Json MoveCurrency(Call& call, const Json& arguments) {
    const int amount = Field<int>(arguments, "amount");
    // Without this, subtracting -50 would add 50. It also keeps the product with Sign inside the
    // range of int.
    Require(amount >= 0, ErrorCode::Refused, "An amount cannot be negative.");
    return ChangeBalance(call.storage, call.player, Field<std::string>(arguments, "currency"), Sign * amount);
}

Json ConsumeItem(Call& call, const Json& arguments) {
    // Text that is no number becomes 0 and is meant to end in the same refusal, which relies on no
    // item having instance 0.
    const std::int64_t instance = ParseInt64(Field<std::string>(arguments, "instanceId")).value_or(0);
    Require(call.storage.DeleteItem(call.player, instance), ErrorCode::NotFound, "You have no such item.");
    return {};
}

// The sandbox calls give products and credits without any payment, so they work only where the
// operator has turned them on.
void RequireSandbox(const Call& call) {
    Require(call.config.sandboxStore, ErrorCode::Forbidden, "This server has no store and shows no ads.");
}

Json SandboxPurchase(Call& call, const Json& arguments) {
    RequireSandbox(call);
    GiveProduct(call.storage, call.player, Field<std::string>(arguments, "productId"));
    return {};
}

Json SandboxAdWatched(Call& call, const Json& arguments) {
    RequireSandbox(call);
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    Require(
        Field<std::string>(arguments, "userId") == std::to_string(call.player) && call.storage.Get(notes, "adUnpaid"),
        ErrorCode::Refused, "No ad was served to you.");
    // The mark goes before the credits are paid, so a second call is refused. Two ads served
    // before one is reported share a single mark and pay 100, not 200.
    call.storage.Erase(notes, "adUnpaid");
    return ChangeBalance(call.storage, call.player, AdCredits, CreditsPerAd);
}

constexpr Route Routes[] = {
    {"AddCurrency", MoveCurrency<1>},
    {"SubtractCurrency", MoveCurrency<-1>},
    {"GetInventory", [](Call& call, const Json&) -> Json { return InventoryOf(call); }},
    {"ConsumeItem", ConsumeItem},
    {"SandboxPurchase", SandboxPurchase},
    {"SandboxAdWatched", SandboxAdWatched},
};

}  // namespace

std::span<const Route> EconomyRoutes() { return Routes; }

int ChangeBalance(Storage& storage, PlayerId player, std::string_view currency, std::int64_t change) {
    Balances balances = storage.GetBalances(player);
    int& balance = BalanceIn(balances, currency);
    // The sum is taken in 64 bits, so it cannot overflow before the cap below: 2147483600 + 100 is
    // stored as 2147483647.
    Require(balance + change >= 0, ErrorCode::InsufficientFunds, "You cannot afford that.");
    balance = static_cast<int>(std::min<std::int64_t>(balance + change, INT_MAX));
    storage.SetBalances(player, balances);
    return balance;
}

void GiveProduct(Storage& storage, PlayerId player, std::string_view productId) {
    Require(FindProduct(productId), ErrorCode::NotFound, "The store has no such product.");
    storage.AddItem(player, productId);
}

Inventory InventoryOf(Call& call) {
    Inventory inventory{call.storage.GetBalances(call.player)};
    // The instance is sent as decimal text, the form that ConsumeItem parses.
    for (const StoredItem& item : call.storage.Items(call.player))
        inventory.items.push_back({item.product, std::to_string(item.instance)});
    return inventory;
}

Json AddGold(Call& call, const Json& argument) {
    constexpr std::size_t MaxOrderBytes = 256;
    const std::string text = As<std::string>(argument).value_or("");
    // The cut bounds what is parsed. Text that is not valid JSON, perhaps because of the cut,
    // leaves a null order.
    const Json order = ParseJson(text.substr(0, MaxOrderBytes)).value_or(nullptr);
    // Digests are compared so that the time taken tells nothing of the password.
    Require(Sha256(Field<std::string>(order, "PW")) == Sha256(Settings::PurchasePassword()), ErrorCode::Forbidden,
            "The purchase could not be verified.");

    const Product* product = FindProduct(Field<std::string>(order, "ID"));
    std::vector<StoredItem> items = call.storage.Items(call.player);
    // Entries are compared by their address in the catalogue. For an unknown ID the product is
    // null, and items that the catalogue no longer knows would match it, so the next line tests
    // the product too.
    std::erase_if(items, [&](const StoredItem& item) { return FindProduct(item.product) != product; });
    Require(product && !items.empty(), ErrorCode::NotFound, "You have not bought that.");
    const auto unpaid = std::ranges::find(items, false, &StoredItem::credited);
    // When every such item has been credited the answer is 0, not a refusal. Each call credits one
    // item, so two unpaid items of a product take two calls.
    if (unpaid == items.end()) return 0;
    call.storage.MarkCredited(unpaid->instance);
    ChangeBalance(call.storage, call.player, Gold, product->gold);
    return product->gold;
}

Json RequestAd(Call& call, const Json&) {
    // With nextAd at 1040 and the clock at 1000 the wait is 40; a time already past gives 0, which
    // means ready.
    const Seconds wait =
        std::max<Seconds>(call.storage.GetNumber(call.Own(Shelf::PlayerNotes), "nextAd") - call.now, 0);
    return {{"ready", wait == 0}, {"time", wait}};
}

Json AdServed(Call& call, const Json&) {
    call.storage.SetNumber(call.Own(Shelf::PlayerNotes), "nextAd", call.now + AdCoolDown);
    call.storage.SetNumber(call.Own(Shelf::PlayerNotes), "adUnpaid", 1);
    return {};
}

Json ConvertAdCredits(Call& call, const Json&) {
    const std::int64_t rate = call.storage.GetNumber({Shelf::Title}, "AdExchangeRate");
    // The rate comes from the title data. A missing or zero rate must stop here, before the
    // division.
    Require(rate > 0, ErrorCode::Refused, "Ad credits cannot be exchanged at the moment.");
    // The division rounds down, and only whole exchanges are taken: 250 credits at a rate of 100
    // give 2 gold, cost 200 and leave 50. Fewer credits than the rate change nothing.
    const std::int64_t gold = call.storage.GetBalances(call.player).adCredits / rate;
    ChangeBalance(call.storage, call.player, AdCredits, -gold * rate);
    ChangeBalance(call.storage, call.player, Gold, gold);
    return {};
}

}  // namespace kestrune::Server
