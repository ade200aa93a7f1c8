#pragma once

#include <algorithm>
#include <vector>

namespace kestrune {

/// In dollars; for the specialty wheels, in gold.
struct RealMoneyPurchasePrice {
    int ID = 0;  ///< a pack's index, a racer's body or a wheel
    float DefaultPrice = 0;
    float CurrentPrice = 0;

    bool OnSale() const { return CurrentPrice != DefaultPrice; }
};

using PriceList = std::vector<RealMoneyPurchasePrice>;

/// The first entry for `id`, or else `fallback` and no sale.
inline RealMoneyPurchasePrice PriceOf(const PriceList& prices, int id, float fallback) {
    const auto found = std::ranges::find(prices, id, &RealMoneyPurchasePrice::ID);
    return found != prices.end() ? *found : RealMoneyPurchasePrice{id, fallback, fallback};
}

}  // namespace kestrune
