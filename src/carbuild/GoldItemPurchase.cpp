/*
 * Buys an item for gold and, if it belongs to a car, fits it there. PurchaseGoldItem gets the
 * player's consent, notes how the car looks and hands Grant to GoldSpend::Charge, which runs it
 * once the gold is taken. Grant logs the purchase, merges the request into the car as it is by
 * then, saves the garage and calls the completion. It does not deliver account items itself:
 * ProcessGoldItemPurchase does that.
 */
#include <typeinfo>

#include "carbuild/CarEdit.h"
#include "carbuild/GoldSpend.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"

namespace kestrune {
namespace {

/// By GoldItemPurchase.
constexpr std::array ItemNames{"PremiumWheel", "SpecialtyWheel", "TagColor",  "TagName",       "GodTier",
                               "PremiumHood",  "PremiumWing",    "Accessory", "PremiumTexture"};

/// The car at the press. Only what the request changes from this is carried over to the car at the answer.
struct CarAtPress {
    std::string build;
    ExtendedVehicleID extended;
};

CarAtPress LookAt(int slot) {
    // The current car is read from Memory's own fields, not from its garage record; they also
    // serve when there is no record.
    const VData* record = Memory::Garage && !IsCurrentCar(slot) ? Memory::Garage->At(slot) : nullptr;
    if (record) return {record->VehicleID, record->VehicleExtendedID};
    return {Memory::VehicleID, Memory::VehicleExtendedID};
}

void FitAccessory(std::vector<int>& fitted, const std::vector<int>& before, const std::vector<int>& after) {
    const auto has = [](const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; };
    // Before {1,2}, after {2,3} and now {1,2,5}: 1 was taken off by the request and goes, 3 is
    // added, and 5, fitted meanwhile, stays: {2,5,3}.
    std::erase_if(fitted, [&](int id) { return has(before, id) && !has(after, id); });
    for (const int id : after)
        if (!has(before, id) && !has(fitted, id)) fitted.push_back(id);
}

void FitTexture(VData& car, int texture, const ExtendedVehicleID& after) {
    if (!after.texturesID) return;
    InstallPaint(car.PaintID, car.VehicleExtendedID);
    // Only layers that ask for the bought texture are written: with 7 bought, {3,7,7} requested
    // and {4,4,4} on the car, the result is {4,7,7}.
    for (size_t layer = 0; layer < after.texturesID->size(); ++layer)
        if ((*after.texturesID)[layer] == texture) (*car.VehicleExtendedID.texturesID)[layer] = texture;
}

void Fit(VData& car, const GoldItemPurchaseParameters& args, const CarAtPress& before) {
    const int part = args.partID.value_or(0);
    const ExtendedVehicleID& after = args.extendedVehicleIDAfterPurchase;
    // Comes before the switch, so that the marker written for a hood or wing has the last word
    // over the request's digits.
    CopyChangedDigits(car.VehicleID, before.build, args.newVehicleIDAfterPurchase);
    switch (args.item) {
        case GoldItemPurchase::PremiumWheel: car.PremiumWheels = "11111111111111"; break;
        case GoldItemPurchase::SpecialtyWheel:
            SetPremiumPart(car.SpecialtyWheels, FirstPremiumID::SpecialtyWheel, part);
            break;
        case GoldItemPurchase::PremiumHood:
            SetPremiumPart(car.hoods, FirstPremiumID::Hood, part);
            // The build string gets only a marker; the id itself goes into hoodID, so the two are
            // written together.
            Build::Hood.Write(car.VehicleID, Build::ExtendedPartMarker);
            car.VehicleExtendedID.hoodID = part;
            break;
        case GoldItemPurchase::PremiumWing:
            SetPremiumPart(car.wings, FirstPremiumID::Wing, part);
            Build::Wing.Write(car.VehicleID, Build::ExtendedPartMarker);
            car.VehicleExtendedID.wingID = part;
            break;
        case GoldItemPurchase::Accessory:
            SetPremiumPart(car.accessories, FirstPremiumID::Accessory, part);
            FitAccessory(car.VehicleExtendedID.accessoriesID, before.extended.accessoriesID, after.accessoriesID);
            break;
        case GoldItemPurchase::PremiumTexture:
            SetPremiumPart(car.textures, FirstPremiumID::Texture, part);
            FitTexture(car, part, after);
            break;
        default: break;
    }
}

void Grant(const GoldItemPurchaseParameters& args, const CarReference& car, const CarAtPress& before) {
    Json log;
    Memory::PrepareGoldPurchaseLog(log, args);
    Memory::LogPurchasedGoldItem(std::abs(args.price), log);
    // Looked up at the answer, not at the press. Below 0 there is nothing to fit or save, but the
    // log and the completion still run.
    if (const int slot = car.Slot(); slot >= 0) {
        EditCar(slot, [&](VData& record) { Fit(record, args, before); });
        if (IsCurrentCar(slot)) Memory::DestroyTheCar = true;
        // Has to run within the grant and after the edit: it names the spend being granted in the
        // save that carries the goods, and the spend stays open until that save is confirmed.
        GoldSpend::SaveGarage();
    }
    if (args.OnCompletedPurchase) args.OnCompletedPurchase(args);
}

}  // namespace

void WalletMemory::PurchaseGoldItem(const GoldItemPurchaseParameters& args) {
    // The first call only raises the question. The purchase goes on when this is called again
    // after "Yes", which is used up by it.
    if (!GoldSpend::TakeConfirmation([&args] { MainMenu::PrepareGoldPurchaseConfirmationDialog(args); })) return;
    const auto onError = [](const Backend::Error& error) { LogFailedPurchaseGoldItem(error.Report()); };
    // A reference to args is enough, as Charge calls this before it returns or not at all; the
    // grant outlives the call and so binds copies.
    const auto tooPoor = [&args] {
        if (args.goldItem) args.goldItem->InsufficientGold();
    };
    GoldSpend::Charge(std::abs(args.price),
                      std::bind_front(Grant, args, CarReference(args.carIndex), LookAt(args.carIndex)), onError,
                      tooPoor);
}

void WalletMemory::ProcessGoldItemPurchase(const GoldItemPurchaseParameters& param) {
    GoldItem& bought = *param.goldItem;
    // The late delivery of an earlier tag or colour would undo this one.
    std::erase_if(queuedGoldItemPurchaseBacklog, [&bought](const std::shared_ptr<GoldItem>& queued) {
        // Through a reference to a polymorphic class typeid gives the derived type, so a new
        // colour drops a queued colour but not a queued tag.
        const GoldItem& earlier = *queued;
        return typeid(earlier) == typeid(bought);
    });
    // Only after the clearing above, since this may queue the bought item itself.
    bought.ProcessPurchase();
    MenuDriver::RefreshPage();
}

void WalletMemory::PrepareGoldPurchaseLog(Json& log, const GoldItemPurchaseParameters& args) {
    using enum kestrune::GoldItemPurchase;
    const char* item = ItemNames.at(static_cast<size_t>(args.item));
    log["PurchaseType"] = args.item == PremiumWheel || args.item == SpecialtyWheel ? "Body" : item;
    // These are still the old values only because Grant writes the log before it runs the
    // completion.
    if (args.item == TagColor || args.item == TagName || args.item == GodTier) {
        log["OldName"] = Memory::TeamTag;
        log["OldColor"] = NameOf(Memory::TeamTagColor);
    }
    if (args.goldItem) log["PurchaseItem"] = args.goldItem->Name();
    if (args.carIndex < 0) return;
    // Replaces the name set above. Wheels for car 2 give type "Body", item "PremiumWheel" and
    // CarIndex "2".
    log["PurchaseItem"] = item;
    log["CarIndex"] = std::to_string(args.carIndex);
    log["VehicleID"] = args.newVehicleIDAfterPurchase;
    if (args.partID) log["PartID"] = std::to_string(*args.partID);
}

}  // namespace kestrune
