#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The platform's shop for real-money products, which are all consumables. Callbacks come in a later frame.
///
/// No shop is attached: a stand-in sheet, which charges nothing, takes its place where the server allows it.
namespace kestrune::StoreService {

enum class Failure { PurchasingUnavailable, ProductUnavailable, ExistingPurchasePending, UserCancelled, ServerRefused };

std::string_view NameOf(Failure failure);

struct Product {
    std::string id;
    bool available = false;
};

/// Needs a backend login. It may be tried again after a failure.
void Initialise(std::vector<std::string> productIds, std::function<void()> onReady,
                std::function<void(Failure)> onFailed);
bool IsInitialised();

/// Null unless the id was given to Initialise.
const Product* FindProduct(std::string_view id);

/// By the time of `onCompleted`, the player's inventory on the backend holds an item of that id.
void Purchase(const std::string& id, std::function<void()> onCompleted, std::function<void(Failure)> onFailed);

}  // namespace kestrune::StoreService
