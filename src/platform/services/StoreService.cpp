/*
 * Sells products through a confirmation sheet and has the backend deliver them. Initialise records
 * which of the requested ids the backend knows; Purchase checks that record, opens the sheet, and
 * sends the order only after the player accepts. The entry points defer their work, so checks see
 * the state at the time the deferred call runs, not when it was asked for.
 */
#include "platform/services/StoreService.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/backend/Connection.h"
#include "platform/backend/wire/Catalogue.h"
#include "platform/base/Format.h"
#include "platform/services/StandInSheet.h"

namespace kestrune::StoreService {
namespace {

std::vector<Product> products;

// The sheet's title: 20 gold without cash gives "20 Gold", both amounts are joined by a plus, and
// a product with neither is described as a car.
std::string Describe(const Backend::Product& product) {
    const std::string cash = "$" + FormatGrouped(product.cash) + " Cash";
    const std::string gold = fmt::format("{} Gold", product.gold);
    if (product.cash > 0) return product.gold > 0 ? cash + " + " + gold : cash;
    return product.gold > 0 ? gold : "Real Racer Series car";
}

void Deliver(const std::string& id, std::function<void()> onCompleted, std::function<void(Failure)> onFailed) {
    // An error answer from the server becomes ServerRefused, while a message that could not be
    // sent at all becomes PurchasingUnavailable.
    const bool sent = Backend::Send(
        "SandboxPurchase", {{"productId", id}}, [onCompleted](const Json&) { onCompleted(); },
        [onFailed](const Backend::Error&) { onFailed(Failure::ServerRefused); }, Backend::Repeat::ActsAgain);
    if (!sent) onFailed(Failure::PurchasingUnavailable);
}

}  // namespace

std::string_view NameOf(Failure failure) {
    // Indexed by the enum's value, so the names must stay in the order of Failure.
    constexpr std::string_view Names[] = {"PurchasingUnavailable", "ProductUnavailable", "ExistingPurchasePending",
                                          "UserCancelled", "ServerRefused"};
    return Names[static_cast<int>(failure)];
}

void Initialise(std::vector<std::string> productIds, std::function<void()> onReady,
                std::function<void(Failure)> onFailed) {
    Backend::Defer([=] {
        if (!Backend::HasSandboxStore()) return onFailed(Failure::PurchasingUnavailable);
        products.clear();
        // Ids unknown to the backend are kept as unavailable, so FindProduct still returns an
        // entry for them. Clearing first lets a repeated call replace the list instead of doubling
        // it.
        for (const std::string& id : productIds) products.push_back({id, Backend::FindProduct(id) != nullptr});
        onReady();
    });
}

bool IsInitialised() { return !products.empty(); }

// The pointer leads into `products` and holds only until Initialise fills that list again.
const Product* FindProduct(std::string_view id) {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void Purchase(const std::string& id, std::function<void()> onCompleted, std::function<void(Failure)> onFailed) {
    Backend::Defer([=] {
        const Product* product = FindProduct(id);
        if (!product || !product->available) return onFailed(Failure::ProductUnavailable);
        // The sheet is shared with the ads, so an ad on screen also counts as a pending purchase.
        if (StandInSheet::IsOpen()) return onFailed(Failure::ExistingPurchasePending);
        StandInSheet::Open(
            {Describe(*Backend::FindProduct(id)), "This is a test purchase.\nNo real money is charged."},
            [=](bool bought) { bought ? Deliver(id, onCompleted, onFailed) : onFailed(Failure::UserCancelled); });
    });
}

}  // namespace kestrune::StoreService
