/*
 * Registers the packs and racer cars with the platform's store and starts purchases there. A
 * completed purchase grants nothing itself: it triggers a read of the backend's inventory, whose
 * items pass through GoldMenu::GrantBoughtItems and UseItem to Grants::Owe, and OnFrame then works
 * them off through Grants::Advance. GoldMenu::PurchaseProcessor holds the live component, and
 * without it the items of a read are skipped.
 */
#include "store/Purchaser.h"

#include "platform/backend/Backend.h"
#include "platform/backend/wire/Catalogue.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "platform/services/StoreService.h"
#include "store/GoldMenu.h"
#include "store/Grants.h"

namespace kestrune {
namespace {

// On iOS an id keeps its case; elsewhere "25kCash" becomes "25kcash". Registration and lookup both
// go through here, so their spellings agree.
std::string IdInThisStore(std::string_view id) {
    return Device::Kind() == DeviceKind::Ios ? std::string(id) : ToLower(id);
}

/// The order in which the store learns of the packs; the racer cars follow them.
constexpr std::string_view PackOrder[] = {"150Gold", "75Gold",  "25Gold",   "5Gold",    "500Gold",  "300Gold",
                                          "10Gold",  "25kCash", "100kCash", "250kCash", "500kCash", "1mCash"};

std::vector<std::string> ProductIds() {
    std::vector<std::string> ids;
    for (const std::string_view pack : PackOrder) ids.push_back(IdInThisStore(pack));
    for (int index = 0; index < Backend::RacerProductCount; ++index)
        ids.push_back(IdInThisStore(Backend::RacerProductId(index)));
    return ids;
}

void ReadInventory() {
    Backend::GetInventory([](const Backend::Inventory& inventory) { GoldMenu::GrantBoughtItems(inventory.items); },
                          [](const Backend::Error& error) { Log::Warning("{}", error.Report()); });
}

}  // namespace

bool Purchaser::IsInitialized() { return StoreService::IsInitialised(); }

void Purchaser::OnStart() {
    // The service is asked, not this component, so a Purchaser created after another login does
    // not initialise a store that is already up.
    if (IsInitialized()) return;
    StoreService::Initialise(
        ProductIds(), [] {},
        [](StoreService::Failure reason) {
            Log::Warning("OnInitializeFailed InitializationFailureReason:{}", NameOf(reason));
        });
}

void Purchaser::OnFrame() { Grants::Advance(); }

void Purchaser::BuyConsumable(std::string_view itemID) {
    if (!IsInitialized()) return Log::Warning("BuyProductID FAIL. Not initialized.");
    const std::string id = IdInThisStore(itemID);
    const StoreService::Product* product = StoreService::FindProduct(id);
    if (!product || !product->available) {
        Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase{}", id);
        // Logs true for an id the store does not know, false for a known product that is
        // unavailable.
        return Log::Warning("{}", product == nullptr);
    }
    Log::Info("Purchasing product asychronously: '{}'", id);
    // The failure callback holds its own copy of the id, since it may run after this call has
    // returned.
    StoreService::Purchase(id, ReadInventory, [id](StoreService::Failure reason) {
        Log::Warning("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", id, NameOf(reason));
    });
}

void Purchaser::UseItem(const Backend::Item& item) {
    Log::Info("Using up item: {} {}", item.id, item.instanceId);
    Grants::Owe(item);
}

void GoldMenu::StartPurchaseProcessor() {
    // GoldMenu::OnGui calls this on every pass while logged in, so a repeat must do nothing.
    if (PurchaseProcessor) return;
    Log::Info("Loading Purchase Processor");
    PurchaseProcessor = &Object::Create("Purchaser").Add<Purchaser>();
}

void GoldMenu::StopPurchaseProcessor() {
    if (PurchaseProcessor) PurchaseProcessor->Owner().Destroy();
    // Clearing the handle lets the next start create a new Purchaser.
    PurchaseProcessor = {};
}

void GoldMenu::BuyRealRacer(int index) {
    if (PurchaseProcessor && Purchaser::IsInitialized())
        PurchaseProcessor->BuyConsumable(Backend::RacerProductId(index));
}

void GoldMenu::GrantBoughtItems(const std::vector<Backend::Item>& items) {
    Log::Info("Found {} items in inventory", items.size());
    if (!PurchaseProcessor) return;
    for (const Backend::Item& item : items) PurchaseProcessor->UseItem(item);
}

}  // namespace kestrune
