#pragma once

#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "platform/scene/Component.h"
#include "store/RealMoneyPurchasePrice.h"

namespace kestrune {

class Purchaser;

/// The store's pages "Cash" and "Gold". Being always on, it also runs the garage's autosave.
class GoldMenu : public Component, public GarageSaves, public GarageCodec {
public:
    /// Lives while the player is logged in.
    static inline Handle<Purchaser> PurchaseProcessor;
    static void StartPurchaseProcessor();
    static void StopPurchaseProcessor();
    /// Starts the store's purchase of the real racer of that index, if the processor is ready.
    static void BuyRealRacer(int index);
    /// Without a processor the items stay on the backend for a later read.
    static void GrantBoughtItems(const std::vector<Backend::Item>& items);

    /// Only for display. The gold packs are 0 to 4, the cash packs 5 to 9.
    static PriceList CurrencyPurchasePrices;
    static PriceList LoadDefaultCurrencyPurchasePrices();
    static RealMoneyPurchasePrice GetCurrentPriceOf(int index);

private:
    /// The pack prices start from their defaults with each menu scene, until the title data are read.
    void OnWake() override { CurrencyPurchasePrices = LoadDefaultCurrencyPurchasePrices(); }
    void OnFrame() override { SaveWhenDue(); }
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
