#include "store/GoldMenu.h"

namespace kestrune {
namespace {

/// Of the five gold packs, and again of the five cash packs.
constexpr std::array PackPrices{1.99f, 4.99f, 9.99f, 14.99f, 19.99f};

float DefaultPriceOf(int index) { return PackPrices[index % PackPrices.size()]; }

}  // namespace

PriceList GoldMenu::CurrencyPurchasePrices = LoadDefaultCurrencyPurchasePrices();

PriceList GoldMenu::LoadDefaultCurrencyPurchasePrices() {
    PriceList prices;
    for (int index = 0; index < 2 * std::ssize(PackPrices); ++index)
        prices.push_back({index, DefaultPriceOf(index), DefaultPriceOf(index)});
    return prices;
}

RealMoneyPurchasePrice GoldMenu::GetCurrentPriceOf(int index) {
    return PriceOf(CurrencyPurchasePrices, index, DefaultPriceOf(index));
}

}  // namespace kestrune
