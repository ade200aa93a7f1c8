/*
 * Carries a gold purchase from the press to the saved car. PurchaseItem takes a snapshot of the
 * press, goes on only once the dialog has been confirmed, and hands GoldSpend::Charge a grant to
 * run. The grant either adds a car to the garage or fits the parts to the car that was current at
 * the press, then saves and logs. For parts, the live fuel and the page are updated last, and only
 * if that car is still the current one.
 */
#include "carbuild/CarEdit.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/GoldSpend.h"
#include "carbuild/PartOrder.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "core/ScreenNames.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "shop/paint/PaintCar.h"

namespace kestrune {
namespace {

/// What a turn-key car costs when its page names no price.
constexpr int PremiumCarPrice = 100;

bool InMenus() { return Scenes::Current() == SceneName::Menu; }

std::string TextOf(const ExtendedVehicleID& extended) {
    return ToText({{"bodyID", extended.bodyID},
                   {"hoodID", extended.hoodID},
                   {"wingID", extended.wingID},
                   {"texturesID", extended.texturesID ? Json(*extended.texturesID) : Json()},
                   {"accessoriesID", extended.accessoriesID.empty() ? Json() : Json(extended.accessoriesID)}});
}

/// `slot` is -1 if no car got the purchase.
void SaveAndLog(const PartOrder& order, int slot, int price) {
    Json log = Json::object();
    // Without a slot the garage is still saved and the price still logged, but with an empty
    // entry.
    if (slot >= 0) {
        const VData& car = *Memory::Garage->At(slot);
        log = order.Description();
        log["CarIndex"] = std::to_string(slot);
        log["VehicleID"] = car.VehicleID;
        log["Extended Vehicle ID"] = TextOf(car.VehicleExtendedID);
    }
    GoldSpend::SaveGarage();
    Memory::LogPurchasedGoldItem(price, log);
}

void GrantCar(const PartOrder& order, int price) {
    // The count is read before the car is added: with 3 cars in slots 0 to 2, the new one is slot
    // 3.
    const int driven = Memory::CarIndex, slot = Memory::VehicleCount;
    if (!IsGarageOrDealershipScreen(Memory::GameScreen)) GarageSaves::UpdateVehicle(driven);
    if (!GarageSaves::AddVehicle(order.NewCar(), InMenus())) return SaveAndLog(order, -1, price);
    Memory::Garage->BackupCar = Memory::BackupCar;
    SaveAndLog(order, slot, price);
    if (InMenus()) MenuDriver::ActivateMain("GarageMyCar");
}

/// What a purchase does to the page on which it was made.
void UpdatePage(const PartOrder& order) {
    if (order.payload.partIndex) Memory::PartIndex = *order.payload.partIndex;
    if (order.UnlocksPaint()) {
        PaintCar::SavePaint();
        Memory::SelectedLettering = 1;
        Memory::DestroyTheCar = true;
    }
    // Other kinds take nothing from here but the new `partIndex`.
    if (order.payload.kind != PurchaseKind::Build) return;
    if (Memory::GameScreen == "PaintPurchasePaint")
        MenuDriver::ActivateSub("PaintSprayBody");
    else if (Memory::GameScreen == "PaintPurchaseGraphics")
        MenuDriver::ActivateSub("PaintGraphics");
    Memory::GameScreenOld = Memory::GameScreen;
}

void GrantParts(const PartOrder& order, int price, const CarReference& car, const std::string& page) {
    const int slot = car.Slot();
    // The edit comes before the log, which reads the new VehicleID from the record.
    EditCar(slot, [&order](VData& record) { order.FitTo(record); });
    SaveAndLog(order, slot, price);
    // The player may have switched cars since the press. The record has its part by now, but the
    // live state belongs to another car.
    if (!IsCurrentCar(slot)) return;
    Memory::Fuel = order.NewFuel().value_or(Memory::Fuel);
    if (!InMenus()) return;
    if (order.payload.onBought) order.payload.onBought();
    // Compared after `onBought`, so a callback that leaves the page also skips the update.
    if (Memory::GameScreen == page) UpdatePage(order);
}

}  // namespace

void WalletMemory::PurchaseItem(const std::string& vehicleID, const ExtendedVehicleID& extendedID,
                                const std::string& purchaseID, int amount, const PurchasePayload& optional) {
    PartOrder order{vehicleID, purchaseID, extendedID, optional, Memory::PowerAdder};
    // An offer that came with the call is kept, and the filled payload goes on to the dialog, so
    // the car on show is read only when no offer is there yet.
    if (order.BuysCar() && !optional.car)
        order.payload.car = {Memory::PaintID, Memory::PlateID, MainMenu::Condition, MainMenu::PremiumItems};
    const auto ask = [&] {
        MainMenu::PrepareGoldPurchaseConfirmationDialog(vehicleID, extendedID, purchaseID, amount, order.payload);
    };
    if (!GoldSpend::TakeConfirmation(ask)) return;

    // The sign is dropped, so -250 and 250 both cost 250. Zero stays zero except for a turn-key
    // car, which then costs 100.
    const int price = amount == 0 && optional.kind == PurchaseKind::PremiumCar ? PremiumCarPrice : std::abs(amount);
    // Everything is captured by value, so the grant does not depend on this call's locals or on a
    // later change of page.
    const auto grant = [order, price, car = CarReference(Memory::CarIndex), page = Memory::GameScreen] {
        order.BuysCar() ? GrantCar(order, price) : GrantParts(order, price, car, page);
    };
    GoldSpend::Charge(price, grant,
                      [](const Backend::Error& error) { Log::Error("PurchaseItem ERROR: {}", error.Report()); });
}

}  // namespace kestrune
