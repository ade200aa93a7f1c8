#include "store/Grants.h"

#include <list>
#include <set>

#include "carbuild/Ledger.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/ScreenNames.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Backend.h"
#include "platform/backend/wire/Catalogue.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/Strings.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"
#include "store/RealRacers.h"

namespace kestrune::Grants {
namespace {

constexpr std::string_view RacerPrefix = "999_";
constexpr int MostCars = VGarage::Capacity - 1;
constexpr int TwoEngineRacer = 3, PlatedRacer = 14, BigWheelRacer = 21, ItsBigWheel = 39;
constexpr int PowerAdderDigit = 95;
/// The user data that lists the racers in the stored garage whose items may not have been consumed yet.
constexpr char DeliveredKey[] = "DeliveredRacers";
constexpr char RacerInventory[] =
    "0120020001163040031000100000075050032975816850700059627421217314512710068850469880903333333644041338";

struct Grant {
    /// In order. An item skips the shares that it does not have.
    enum class Step { Gold, Cash, Car, SaveCar, Consume, Done };

    Backend::Item item;
    const Backend::Product& product;
    std::string player = Memory::Backend_UID;
    Step step = Step::Gold;
    bool inFlight = false;
    bool due = true;
    bool deliveryChecked = false;  ///< against the racers that an earlier run stored

    bool IsCar() const { return product.id.starts_with(RacerPrefix); }
    void Confirm() {
        step = static_cast<Step>(static_cast<int>(step) + 1);
        inFlight = false;
    }
    void Postpone() { inFlight = due = false; }
    void Fail(const Backend::Error& error) {
        Log::Warning("{}", error.Report());
        Postpone();
    }
};

/// Oldest first. None is ever removed, so the backend's callbacks may hold references.
std::list<Grant> grants;

/// The instance ids of the racers in the garage whose items are not known to be consumed. They are stored with the
/// garage, so that a run that ends between the save and the consume does not leave the next run to give the car again.
std::set<std::string> delivered;

void StoreDeliveredWithGarage() {
    GoldMenu::savedWithGarage[DeliveredKey] = ToText(Json(std::vector(delivered.begin(), delivered.end())));
}

void CheckDelivered(Grant& grant) {
    const auto onRead = [&grant](const Backend::TextMap& data) {
        const auto stored = data.find(DeliveredKey);
        const Json ids = stored == data.end() ? Json() : ParseJson(stored->second).value_or(Json());
        for (const Json& id : ids.is_array() ? ids : Json::array())
            if (id.is_string()) delivered.insert(id.get<std::string>());
        grant.inFlight = false;
        grant.deliveryChecked = true;
        if (delivered.contains(grant.item.instanceId)) grant.step = Grant::Step::Consume;
    };
    grant.inFlight = Backend::GetUserData({DeliveredKey}, onRead, std::bind_front(&Grant::Fail, &grant));
}

void AddGold(Grant& grant) {
    const int amount = grant.product.gold;
    if (amount == 0) return grant.Confirm();
    Log::Info("Adding {} Gold", amount);
    const auto onResult = [&grant](const Json& result) {
        const std::optional<int> credited = ParseInt(Backend::TextOf(result));
        if (!credited) return grant.Postpone();
        if (grant.player == Memory::Backend_UID) Ledger::TakeGoldBalance(Memory::GetGold() + *credited);
        grant.Confirm();
    };
    const auto onError = [&grant, amount](const Backend::Error& error) {
        grant.Fail(error);
        if (error.code == Backend::ErrorCode::FunctionRequestFailed)
            Backend::WriteEvent("add_purchased_gold_failed", {{"Amount", amount}, {"ItemID", grant.item.id}});
    };
    const Json order{{"ID", grant.item.id}, {"AMT", std::to_string(amount)}, {"PW", Settings::PurchasePassword()}};
    grant.inFlight = Backend::CallFunction("AddGold", ToText(order), onResult, onError, Backend::RecordCall::AsEvent);
}

/// The request is named after the item, so the backend counts it once, even if the game is restarted in between.
void AddCash(Grant& grant) {
    if (grant.product.cash == 0) return grant.Confirm();
    Log::Info("Adding: {} cash", grant.product.cash);
    const auto onResult = [&grant](int) {
        grant.Confirm();
        // A repeat is answered with the balance of its first arrival, which may be stale by now.
        Backend::GetInventory([](const Backend::Inventory& now) { Ledger::TakeCashBalance(now.balances.cash); });
    };
    const auto onError = [&grant](const Backend::Error& error) {
        Log::Warning("Error adding cash");
        grant.Fail(error);
    };
    grant.inFlight =
        Backend::AddCurrency(Backend::Cash, grant.product.cash, onResult, onError, "item-" + grant.item.instanceId);
}

int RacerIndexOf(const Backend::Product& product) {
    int index = 0;
    while (Backend::RacerProductId(index) != product.id) ++index;
    return index;
}

void GiveRealRacer(Grant& grant) {
    if (!grant.IsCar()) return grant.Confirm();
    if (!Memory::Garage || !GoldMenu::conversion_successful) return;
    if (!grant.deliveryChecked) return CheckDelivered(grant);
    if (Memory::VehicleCount >= MostCars) return grant.Postpone();
    Log::Info("GiveRealRacer({}, {})", ToLower(grant.item.id), grant.item.instanceId);
    if (!IsGarageOrDealershipScreen(Memory::GameScreen)) GoldMenu::UpdateVehicle(Memory::CarIndex);
    const VData car = DeliveredRacer(RacerIndexOf(grant.product), MainMenu::PartIndex);
    MenuDriver::ActivateMain("GarageMyCar");
    GoldMenu::AddVehicle(car);
    Memory::DestroyTheCar = true;
    delivered.insert(grant.item.instanceId);
    StoreDeliveredWithGarage();
    grant.Confirm();
}

void SaveCar(Grant& grant) {
    if (!grant.IsCar()) return grant.Confirm();
    GoldMenu::bNewCar = true;
    GoldMenu::SaveData();
    // Calls are answered in order, so by this one's answer the save has been confirmed or has failed.
    grant.inFlight = Backend::GetInventory(
        [&grant](const Backend::Inventory&) { GoldMenu::HasUnconfirmedChanges() ? grant.Postpone() : grant.Confirm(); },
        std::bind_front(&Grant::Fail, &grant));
}

void ReportRacer(const Backend::Item& item) {
    Backend::CallFunction(
        "realracer_" + ToLower(item.id), nullptr, [](const Json& result) { Log::Info("{}", Backend::TextOf(result)); },
        [](const Backend::Error& error) { Log::Warning("{}", error.Report()); }, Backend::RecordCall::AsEvent);
}

void Consume(Grant& grant) {
    const auto onConsumed = [&grant] {
        Log::Info("CONSUMED ITEM: {}", grant.item.instanceId);
        grant.Confirm();
        if (!grant.IsCar()) return;
        ReportRacer(grant.item);
        // The next save of the garage shortens the list.
        if (delivered.erase(grant.item.instanceId) > 0) StoreDeliveredWithGarage();
    };
    const auto onError = [&grant](const Backend::Error& error) {
        grant.Fail(error);
        Backend::WriteEvent("failed_consume_item", {{"ErrorMessage", error.message},
                                                    {"ErrorCode", error.Number()},
                                                    {"ErrorDetails", error.details},
                                                    {"ErrorReport", error.Report()}});
    };
    grant.inFlight = Backend::ConsumeItem(grant.item.instanceId, onConsumed, onError);
}

}  // namespace

void Owe(const Backend::Item& item) {
    for (Grant& grant : grants)
        if (grant.item.instanceId == item.instanceId && grant.player == Memory::Backend_UID) {
            grant.due = true;
            return;
        }
    if (const Backend::Product* product = Backend::FindProduct(item.id))
        grants.push_back({item, *product});
    else if (item.id.starts_with(RacerPrefix))
        Log::Error("Something went wrong adding realracer to garage: {} {}", item.id, item.instanceId);
}

void Advance() {
    constexpr std::array Steps{AddGold, AddCash, GiveRealRacer, SaveCar, Consume};
    // "AddGold" names a product, not an item, so items of one product take turns: the backend credits whichever item
    // of the product is uncredited, and a second item's call beside a first that failed would credit the first and
    // leave the second to be consumed without gold of its own.
    std::set<const Backend::Product*> taken;
    for (Grant& grant : grants) {
        if (grant.step == Grant::Step::Done || grant.player != Memory::Backend_UID) continue;
        if (grant.inFlight || grant.due) {
            if (taken.insert(&grant.product).second && !grant.inFlight) Steps[static_cast<int>(grant.step)](grant);
        } else if (grant.step != Grant::Step::Consume) {
            taken.insert(&grant.product);
        }
    }
}

namespace {

void GiveSpecialtyWheel(int wheelId, VData& vehicle) {
    SetPremiumPart(vehicle.SpecialtyWheels, FirstPremiumID::SpecialtyWheel, wheelId);
}

}  // namespace

VData DeliveredRacer(int index, int option) {
    VData car = RealRacerUtil::Tunes[index];
    const RealRacer& racer = RealRacers[index];
    if (index == TwoEngineRacer && option == 0) car.VehicleID[PowerAdderDigit] = '9';
    if (index == BigWheelRacer) GiveSpecialtyWheel(ItsBigWheel, car);
    if (racer.body == Patchwork::Body && option >= 0 && option <= 3) car.PaintID = Patchwork::Paint(option);
    // Of the racers that the dealership shows with a plate of their own, only this one is delivered with it.
    if (index == PlatedRacer) car.Plate = racer.plate;
    car.Crate = "1111111111";
    car.PowerAdder = "111111111";
    car.VehiclePartsInventory = RacerInventory;
    return car;
}

}  // namespace kestrune::Grants
