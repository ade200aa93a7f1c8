/*
 * Brings garages and currencies saved in earlier forms into the present one, loads an account's
 * data and puts a value on a garage. The oldest form is gathered key by key into numbered cars,
 * which are packed into a new garage, saved and made live; the later forms hold one record, which
 * LoadRecord passes to LoadBackendGarage. Backend answers arrive in callbacks, so steps that
 * depend on an answer are nested inside the callback for it. Several of these paths set
 * conversion_successful as their last step.
 */
#include <map>

#include "accounts/login/PlayerData.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/Ledger.h"
#include "carbuild/LocalGarage.h"
#include "carbuild/PlayerEvent.h"
#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

/// Version 0 kept each field of a car under its own key, followed by the car's number. In the order of that form.
struct OldField {
    // Looked for anywhere in a key, not just at its start.
    std::string_view word;
    // Lets one loop store whichever field a key names.
    std::string VData::*member;
    bool needsNumber = false;  ///< a key without one fails the conversion
};

// LogCounts unpacks the tallies by position, so a change of order here needs the same change
// there. An added entry does not compile until a name is added there too.
constexpr OldField OldFields[] = {
    {"VehicleID", &VData::VehicleID, true},
    {"PaintID", &VData::PaintID},
    {"VehicleDescription", &VData::VehicleDescription},
    {"PremiumWheels", &VData::PremiumWheels},
    {"PowerAdder", &VData::PowerAdder},
    {"Crate", &VData::Crate},
    {"Horsepower", &VData::Horsepower, true},
    {"VehiclePartsInventory", &VData::VehiclePartsInventory},
    {"Class", &VData::Class, true},
};

using Counts = std::array<int, std::size(OldFields)>;

void LogCounts(const Counts& counts) {
    const auto [ids, paints, names, wheels, adders, crates, horsepowers, inventories, classes] = counts;
    Log::Info(
        "[converter] Counts at the end of the loop - id: {} | paint: {} | desc: {} | wheels: {} | poweradders: {} | "
        "crates: {} | partinvs: {} | horsepower: {} | classes: {}",
        ids, paints, names, wheels, adders, crates, inventories, horsepowers, classes);
    // Each of the six tallies should equal the number of IDs. With 3 IDs and 2 paints only five
    // match, which is logged; the conversion goes on regardless.
    if (std::ranges::count(std::array{paints, names, wheels, adders, crates, inventories}, ids) != 6)
        Log::Info("[converter] something is missing or extra");
    if (classes != ids) Log::Info("[converter] mismatched class count");
    if (horsepowers != ids) Log::Info("[converter] mismatched horsepower count");
}

/// The cars by their numbers. Only those that have a build count.
std::optional<std::map<int, VData>> ReadOldCars(const Backend::TextMap& data) {
    std::map<int, VData> cars;
    Counts counts{};
    for (const auto& [key, value] : data) {
        const auto field =
            std::ranges::find_if(OldFields, [&key = key](const OldField& old) { return Contains(key, old.word); });
        if (field == std::end(OldFields)) continue;
        // Counted before the number is parsed, so a key without a number also shows up in the
        // tallies.
        ++counts[field - OldFields];
        // Taking the word out leaves the number: "PaintID12" gives 12, so the value becomes the
        // paint of car 12.
        if (const auto number = ParseInt(ReplaceAll(key, field->word, ""))) {
            // The first key seen for a number creates the car and later ones find it, so the keys
            // may come in any order. VehicleID starts empty so that the erase below can tell
            // whether its key was there.
            VData& car = cars.try_emplace(*number, VData{.VehicleID = "", .OldIndex = *number}).first->second;
            car.*field->member = value;
        } else if (field->needsNumber) {
            Log::Error("[converter] The key {} has no car number", key);
            return std::nullopt;
        }
    }
    LogCounts(counts);
    // A Horsepower7 without a VehicleID7, for example, leaves no car 7.
    std::erase_if(cars, [](const auto& entry) { return entry.second.VehicleID.empty(); });
    return cars;
}

void ConvertVersion0(const Backend::TextMap& data) {
    const auto cars = ReadOldCars(data);
    // A failed read stops here, before the live garage is touched.
    if (!cars) return;
    // A backup, or a garage that this account saved on this device, came after the per-car keys: finding none of
    // them, the server has lost the account's saves rather than kept an old one, and an empty garage must not replace
    // its cars.
    if (cars->empty() && GarageSaves::HasHadCars()) return GarageSaves::RestoreGarage(std::nullopt);
    // Must come before the copying below, which writes one slot per car without checking the
    // bounds.
    if (cars->size() > VGarage::Capacity) return Log::Error("[converter] There are more cars than the garage holds");

    const auto garage = std::make_shared<VGarage>();
    // The map runs in order of the car numbers and gaps close up: cars 2, 5 and 9 go into slots 0,
    // 1 and 2.
    std::ranges::transform(*cars, garage->Vehicles.begin(), [](const auto& entry) { return entry.second.Clone(); });
    garage->Count = std::to_string(cars->size());
    garage->SelectedVehicle = cars->empty() ? "-1" : "0";
    if (!Memory::LoginName.empty()) garage->loginname = Memory::Garage_ID;
    for (const auto& [key, value] : data)
        if (Contains(key, "BackupCar")) garage->BackupCar = value;

    Memory::Garage = garage;
    GarageSaves::SaveNewData();
    WritePlayerEvent("player_converted_save", {{"Car count", garage->Count}}, "Wrote Convert Garage Event",
                     "Error Writing Convert Garage Event: ");
    // Without its count and its first car loaded, the next autosave would write an empty car over the garage.
    GarageSaves::TakeOverGarage(garage);
    GarageSaves::conversion_successful = true;
}

// A missing key is passed on as nullopt, leaving LoadBackendGarage to deal with it. The view
// points into data, so it is valid only as long as that map lives.
bool LoadRecord(const Backend::TextMap& data, std::string_view key) {
    const auto record = data.find(key);
    return GarageSaves::LoadBackendGarage(record == data.end() ? std::nullopt
                                                               : std::optional<std::string_view>(record->second));
}

// The power adder read from the build is the index into the table, so 4 gives 20. A nitrous plate
// on bodies 31 to 39 or 64 adds nothing, while on body 40 it counts at its table value.
int ValueOfAdder(const std::string& build) {
    constexpr int Values[] = {0, 5, 10, 10, 20, 15, 25, 10, 20, 0};
    const int body = Build::Body.Read(build);
    const bool cameWithPlate = (body >= 31 && body <= 39) || body == 64;
    return cameWithPlate && Build::AdderOf(build) == Adder::NitrousPlate ? 0 : Values[Build::PowerAdder.Read(build)];
}

}  // namespace

void GarageSaves::ConvertPlayerdata() {
    if (Memory::BackendServiceNotAvail) return;
    // Names no keys, since the per-car keys end in numbers that are not known beforehand.
    Backend::GetUserData({}, ConvertVersion0, MarkBackendUnavailable);
    Authenticator::CheckForConvertingVeryOldGaragesToNewAccounts();
}

void GarageSaves::ConvertPlayerData2() {
    if (Memory::BackendServiceNotAvail) return;
    Backend::GetUserData(
        {"Garage"}, [](const Backend::TextMap& data) { LoadRecord(data, "Garage"); }, MarkBackendUnavailable);
}

// The balances come from the login itself and are taken over without waiting for the garage. A
// failed request is only logged here, without marking the backend unavailable.
void GarageSaves::ConvertPlayerData3(const Backend::PlayerInfo& login) {
    if (Memory::BackendServiceNotAvail) return;
    TakeOverBalances(login.inventory.balances);
    const auto onData = [](const Backend::TextMap& data) {
        if (LoadRecord(data, "Garage2")) conversion_successful = true;
    };
    Backend::GetUserData({"Garage2"}, onData,
                         [](const Backend::Error&) { Log::Error("Failed to convert player data to version 3"); });
}

// Builds the keys that ReadOldCars takes apart: car 3 gives VehicleID3, PaintID3 and so on to
// Class3, in the order of the table.
std::vector<std::string> GarageSaves::LoadOldDataKeys(int car) {
    std::vector<std::string> keys;
    for (const OldField& field : OldFields) keys.push_back(fmt::format("{}{}", field.word, car));
    return keys;
}

void GarageSaves::ConvertCurrency() {
    constexpr int MostPlausibleGold = 1000;
    t += "Loading account data";
    // The map is taken by value because looking up a missing key with [] inserts it. A missing or
    // unreadable amount counts as 0.
    Backend::GetUserData({"_GoldCash", "_ModCash"}, [](Backend::TextMap data) {
        const int gold = ParseInt(data["_GoldCash"]).value_or(0), cash = ParseInt(data["_ModCash"]).value_or(0);
        t += ".";
        // Gold of 1000 is carried over, but 1001 becomes 0. A zero is still sent, as the cash step
        // hangs on the answer to this call. The cash has no such limit.
        Backend::AddCurrency(Backend::Gold, gold > MostPlausibleGold ? 0 : gold, [cash](int goldBalance) {
            t += ".";
            Ledger::TakeGoldBalance(goldBalance);
            Backend::AddCurrency(Backend::Cash, cash, [](int cashBalance) {
                t += ". Done!";
                Ledger::TakeCashBalance(cashBalance);
                conversion_successful = true;
            });
        });
    });
}

bool GarageSaves::LoadAccountData2(const Backend::PlayerInfo& login) {
    Log::Info("Found {} items in inventory", login.inventory.items.size());
    GoldMenu::GrantBoughtItems(login.inventory.items);
    Log::Info("GET_GARAGE");
    Backend::PlayerInfo current = login;
    // Walks the login's map while writing to the copy, so the loop does not run over a map that it
    // is changing. If several keys contain the word, the last one visited fills the slot.
    for (const auto& [key, value] : login.userData)
        if (Contains(key, "Garage")) current.userData[Memory::GarageSaveSlot] = value;
    return LoadAccountData3(current);
}

void GarageSaves::LoadAccountData() {
    Log::Info("LOAD_ACC");
    const auto onInventory = [](const Backend::Inventory& inventory) {
        Log::Info("GET_INV");
        // Captures the inventory by value, because the reference may be gone by the time the user
        // data arrive.
        const auto onData = [inventory](const Backend::TextMap& data) {
            LoadAccountData2({.userData = data, .inventory = inventory});
        };
        Backend::GetUserData({"Garage", "hadNullError"}, onData, MarkBackendUnavailable);
    };
    Backend::GetInventory(onInventory, [](const Backend::Error& error) { Log::Error("{}", error.Report()); });
}

// Goes through all slots, skipping empty ones and builds too short to hold a power adder. A car
// with a body listed once in RealRacerBodies and an adder worth 20 counts 10020; a second,
// unlisted car with an adder worth 5 brings the total to 10025.
double GarageSaves::AccountValue(const VGarage& garage) {
    constexpr int RealRacerValue = 10000;
    double value = 0;
    for (const auto& car : garage.Vehicles) {
        if (!car || !Build::PowerAdder.FitsIn(car->VehicleID)) continue;
        value += RealRacerValue * std::ranges::count(Memory::RealRacerBodies, car->GetVehicleBodyID()) +
                 ValueOfAdder(car->VehicleID);
    }
    return value;
}

}  // namespace kestrune
