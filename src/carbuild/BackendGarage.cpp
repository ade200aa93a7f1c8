/*
 * Saves the player's garage to the device and the backend, and takes over the one that comes with
 * a login. SaveData compares the garage's text with the last one saved, writes the local copy and
 * then uploads; OnSaved or OnSaveFailed settles the result later. A login runs from
 * LoadAccountData3 through ReadIntactRecord to ReplaceGarage. Two texts tie this together:
 * lastSavedContent helps decide whether a save is needed, and confirmedContent is what a refused
 * purchase falls back to.
 */
#include "carbuild/CashCharges.h"
#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/GoldSpend.h"
#include "carbuild/Ledger.h"
#include "carbuild/LocalGarage.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Overlays.h"
#include "core/ScreenNames.h"
#include "header/Header.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

/// The garage at the last save and as the backend last confirmed it, in the form that ContentOf gives.
std::string lastSavedContent, confirmedContent;

/// The garage's text without the fields that saving itself rewrites; nothing if it cannot be saved.
std::optional<std::string> ContentOf(VGarage garage) {
    // The garage comes by value, so clearing these leaves the live one untouched. WriteBackendCopy
    // sets GameVersion and OnSaved the loginname; left in, they could make an otherwise equal
    // garage look changed.
    garage.loginname.reset();
    garage.GameVersion.clear();
    return EncodeForSave(garage);
}

bool CurrentCarChanged() {
    return Memory::VehicleID != GarageSaves::sLastVID || Memory::PaintID != GarageSaves::sLastPID ||
           Memory::VehicleExtendedID != GarageSaves::sLastEVID;
}

/// `with` is what went with the garage, such as the spends whose goods it carries.
void OnSaved(const std::string& content, const Backend::TextMap& with) {
    confirmedContent = content;
    GoldSpend::SavedWith(with);
    Log::Info("[SAVE] Saved to Backend");
    GarageSaves::updatesoffline_init = Memory::BackendServiceNotAvail = false;
    GarageSaves::saveVersionCloud = GarageSaves::saveVersion = GarageSaves::LatestSaveVersion;
    GarageSaves::conversion_successful = GarageSaves::ConvertedCurrency = true;
    if (Memory::Garage) Memory::Garage->loginname = Memory::Garage_ID;
}

/// The backend refused for good a save that carried goods bought with cash or gold, as when it has no room for more of
/// the player's data: those purchases cannot be kept. The garage and the cash go back to what the backend holds, since
/// a restart would load that, and the player is told.
void TakeBackWhatCannotBeKept() {
    // Without a confirmed garage there is nothing to go back to, so the purchase stays as it is.
    if (confirmedContent.empty()) return;
    // Both are asked, since each settles its own.
    const bool cash = Ledger::DropSpendsForUnsavedGoods();
    if (!cash && !GoldSpend::WaitsForASave()) return;
    Log::Warning("[SAVE] The backend refused the garage that holds a purchase, which is taken back");
    GarageSaves::ReplaceGarage(GarageCodec::ReadGarage(confirmedContent));
    lastSavedContent = confirmedContent;
    if (GoldSpend::GiveBackWhatTheGarageLost())
        InfoMessageHandler::Tell(
            Tr("Your purchase could not be kept: the server refused to save your garage with it. Your garage and cash "
               "are as the server holds them, nothing was charged in cash, and the gold paid is given back."));
    else
        InfoMessageHandler::Tell(
            Tr("Your purchase could not be kept: the server refused to save your garage with it. Your garage and cash "
               "are as the server holds them, and nothing was charged."));
}

void OnSaveFailed(const Backend::Error& error) {
    Log::Error("[SAVE] Failed to save to Backend:\n{}", error.message);
    if (!IsWorthRetrying(error)) TakeBackWhatCannotBeKept();
    // Something else may find the backend again first; the next autosave has to repeat this one even then.
    lastSavedContent.clear();
    // Only the first failure in a row goes on to mark the backend unavailable and reset the gold;
    // OnSaved clears the flag again.
    if (std::exchange(GarageSaves::updatesoffline_init, true)) return;
    Memory::BackendServiceNotAvail = true;
    if (Memory::GetGold() > 0) Memory::ResetGold();
}

void WriteBackendCopy(VGarage& garage) {
    garage.GameVersion = Format(Memory::gameVersion, "0.00000");
    // Starts from the entries that must travel with the garage, so that goods and the spends for
    // them go out in one update.
    Backend::TextMap data = GarageSaves::savedWithGarage;
    const std::string& record = data[Memory::GarageSaveSlot] =
        GarageCodec::WriteGarage(garage, GarageCodec::EmptySlots::Omit);
    GarageSaves::CheckBackupData(record);
    // Sent while the backend's copy has another version; OnSaved makes the two equal, so later
    // saves leave it out.
    if (GarageSaves::saveVersion != GarageSaves::saveVersionCloud) data["saveVersion"] = "3";
    // bind_front copies both values now, so changes made before the answer comes are not counted
    // as confirmed by it.
    Backend::UpdateUserData(data, std::bind_front(OnSaved, lastSavedContent, GarageSaves::savedWithGarage),
                            OnSaveFailed);
}

}  // namespace

// Several checks can end the save early. The local copy is written before the login and the
// held-back charges are looked at, so it is kept even when nothing is uploaded.
void GarageSaves::SaveData(int forcesave) {
    if (!Memory::Garage || restoring) return;
    saveVersion = LatestSaveVersion;
    std::optional<std::string> content = ContentOf(*Memory::Garage);
    if (!content) return;
    // An unchanged garage is skipped at once on a garage or dealership screen, even with forcesave
    // 1. Elsewhere it is saved again if the current car's ids differ from the last save, the
    // backend was unavailable or forcesave is 1. A new car bypasses this test.
    if (!bNewCar && content == lastSavedContent) {
        if (IsGarageOrDealershipScreen(Memory::GameScreen)) return;
        if (!CurrentCarChanged() && !Memory::BackendServiceNotAvail && forcesave != 1) return;
    }
    lastSavedContent = std::move(*content);
    sLastVID = Memory::VehicleID;
    sLastEVID = Memory::VehicleExtendedID;
    sLastPID = Memory::PaintID;
    bNewCar = false;

    VGarage& garage = *Memory::Garage;
    if (!CheckHasAllCars(garage)) return LoadLocal();
    if (!BelongsToPlayer(garage)) return;
    garage.GarageVersion = LatestSaveVersion;
    WriteLocalCopy(garage);
    Log::Info("[SAVE] Saved crypted local");
    if (Memory::LoggedIn != 1) return;
    // Repeated by the next save once the spends can be named.
    if (CashCharges::HoldsBackTheGarage(Memory::Backend_UID)) return lastSavedContent.clear();
    WriteBackendCopy(garage);
}

// A garage that cannot be encoded gives no text, which differs from any string, so it counts as
// unconfirmed too.
bool GarageSaves::HasUnconfirmedChanges() { return Memory::Garage && ContentOf(*Memory::Garage) != confirmedContent; }

void GarageSaves::SaveNewData() {
    Log::Info("SAVE_CONVERSION");
    if (!Memory::Garage) return;
    const auto record = EncodeForSave(*Memory::Garage);
    if (!record) return;
    const auto onSaved = [content = ContentOf(*Memory::Garage).value_or("")] {
        confirmedContent = content;
        saveVersionCloud = saveVersion = LatestSaveVersion;
        Memory::LoggedIn = 1;
    };
    Backend::UpdateUserData({{Memory::GarageSaveSlot, *record}, {"saveVersion", "2"}}, onSaved, MarkBackendUnavailable);
}

// A negative balance goes to Header as a positive amount, -30 as 30, and not to the Ledger; zero
// or more goes straight to the Ledger. Gold and cash are judged separately.
void GarageSaves::TakeOverBalances(const Backend::Balances& balances) {
    const auto isNegative = [](std::string_view name, int balance) {
        if (balance < 0) Log::Info("{}: {} Abs: {}", name, balance, -balance);
        return balance < 0;
    };
    Memory::adCredits = balances.adCredits;
    if (isNegative("Gold", balances.gold))
        Header::FixNegativeGold(-balances.gold);
    else
        Ledger::TakeGoldBalance(balances.gold);
    if (isNegative("Cash", balances.cash))
        Header::FixNegativeCash(-balances.cash);
    else
        Ledger::TakeCashBalance(balances.cash);
}

// Balances are taken first, so an account without data still gets them and returns true. False
// means that the garage had to go to RestoreGarage.
bool GarageSaves::LoadAccountData3(const Backend::PlayerInfo& login) {
    TakeOverBalances(login.inventory.balances);
    const Backend::TextMap& data = login.userData;
    if (data.empty()) return true;
    const auto record =
        std::ranges::find_if(data, [](const auto& entry) { return Contains(entry.first, Memory::GarageSaveSlot); });
    if (!LoadBackendGarage(record == data.end() ? std::nullopt : std::optional<std::string_view>(record->second)))
        return false;
    if (const auto flag = data.find("hadNullError"); flag != data.end() && flag->second == "true")
        Backend::UpdateUserData({{"hadNullError", "false"}}, {}, MarkBackendUnavailable);
    return true;
}

bool GarageSaves::LoadBackendGarage(std::optional<std::string_view> record) {
    auto garage = record ? ReadIntactRecord(*record, "NULL_E1 : ") : nullptr;
    if (!garage) {
        RestoreGarage(record);
        return false;
    }
    TakeOverGarage(std::move(garage));
    return true;
}

std::shared_ptr<VGarage> GarageSaves::ReadIntactRecord(std::string_view record, std::string_view problem) {
    try {
        auto garage = GarageCodec::ReadGarage(record);
        // Thrown inside the try so that a garage without its cars ends like unreadable text: with
        // a warning and null.
        if (LostItsCars(*garage)) throw std::runtime_error("the garage holds no car");
        return garage;
    } catch (const std::exception& error) {
        Log::Warning("{}{}", problem, error.what());
        return nullptr;
    }
}

// The repair runs on a copy, so the caller's garage keeps its gaps for ReplaceGarage to count and
// report. Having no cars is a loss only if the player has had some; a new player's empty garage is
// accepted.
bool GarageSaves::LostItsCars(const VGarage& garage) {
    VGarage trial = garage;
    RepairSlots(trial);
    return trial.CarCount() == 0 && HasHadCars();
}

void GarageSaves::ReplaceGarage(std::shared_ptr<VGarage> garage) {
    if (const int gaps = RepairSlots(*garage)) {
        const std::string report = fmt::format("Had: {} null vehicles", gaps);
        Log::Info("{}", report);
        Backend::UpdateUserData({{"hadNullVehicles", report}}, {}, MarkBackendUnavailable);
    }
    // The account's garage takes the place of a damaged device copy, which is kept before this write.
    if (KeepDamagedCopyAside())
        InfoMessageHandler::Tell(
            Tr("The garage saved on this device was damaged. It has been restored from your account, and the damaged "
               "save is kept in the game's profile."));
    Memory::Garage = garage;
    Ledger::GarageReplaced();
    SaveLocal();
    garage->loginname = Preferences::GetString("ID");

    Memory::CarIndex = garage->SelectedIndex();
    Memory::PartIndex = 1;
    Memory::VehicleCount = garage->CarCount();
    if (Memory::CurrentRecord()) {
        Loadvehicle();
        Memory::DestroyTheCar = true;
    }
    // Encoded from the repaired garage, not from the record received, so that
    // HasUnconfirmedChanges compares like with like. If encoding fails this stays empty, and
    // TakeBackWhatCannotBeKept then does nothing.
    confirmedContent = ContentOf(*garage).value_or("");
}

void GarageSaves::TakeOverGarage(std::shared_ptr<VGarage> garage) {
    ReplaceGarage(std::move(garage));
    Memory::LoggedIn = 1;
    MenuDriver::UpdateGameSubScreen("");
    Memory::GameScreenOld = Memory::GameScreen;
    Memory::FullScreen = false;
    ConvertedCurrency = true;
}

void GarageSaves::DelayAutosave(float seconds) { saveTimer = static_cast<float>(Time::Real()) + seconds; }

void GarageSaves::SaveWhenDue() {
    // Arms the timer once, at the first call after ConvertedCurrency turns true; until then the
    // exchange is not reached and LoadOnce keeps its value.
    if (ConvertedCurrency && !std::exchange(LoadOnce, true)) DelayAutosave();
    if (const auto now = static_cast<float>(Time::Real()); now > saveTimer)
        SaveVehicleChanges(now, 0);
    else if (Memory::Garage)
        GarageCodec::EncodeAhead(*Memory::Garage);
}

void GarageSaves::SaveVehicleChanges(float time, int forceSave) {
    // Returns before the timer moves, so with no car chosen the save is tried again at the next
    // call.
    if (Memory::CarIndex < 0) return;
    saveTimer = time + AutosaveInterval;
    if (!IsGarageOrDealershipScreen(Memory::GameScreen)) UpdateVehicle(Memory::CarIndex);
    SaveData(forceSave);
}

}  // namespace kestrune
