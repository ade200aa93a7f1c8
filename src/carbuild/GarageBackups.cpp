#include <fmt/chrono.h>

#include "accounts/login/PlayerData.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/Ledger.h"
#include "carbuild/LocalGarage.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/Overlays.h"
#include "platform/backend/Backend.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"

namespace kestrune {
namespace {

using Times = std::vector<std::int64_t>;

/// The slots count from 1. The last one is the long-term backup; the others are weekly, newest first.
std::string KeyOfSlot(int slot) { return fmt::format("GarageBackup{}", slot); }

/// The slot that the backup in `slot` moves to; 0 if it is dropped.
int NextSlot(int slot) { return slot + 1 < Memory::maxBackups || GarageSaves::startLongTermBackup ? slot + 1 : 0; }

Times RotatedTimes() {
    const Times& old = Memory::BackupTimes;
    const int oldCount = std::min(static_cast<int>(old.size()), Memory::maxBackups);
    Times times(old.begin(), old.begin() + oldCount);
    times.resize(std::min(oldCount + 1, Memory::maxBackups));
    times[0] = Memory::ServerTime;
    for (int slot = 1; slot < std::ssize(times); ++slot)
        if (const int next = NextSlot(slot)) times[next - 1] = old[slot - 1];
    return times;
}

/// Each stored backup moves one slot on.
void SaveBackupGarage(Backend::TextMap& update, const Backend::TextMap& stored) {
    for (int slot = 1; slot < Memory::maxBackups; ++slot) {
        const auto backup = stored.find(KeyOfSlot(slot));
        if (backup != stored.end() && NextSlot(slot)) update[KeyOfSlot(NextSlot(slot))] = backup->second;
    }
}

void SaveBackupData(const std::string& currentGarage, const Backend::TextMap& stored) {
    if (Memory::UserBanned) return;
    const Times times = RotatedTimes();
    Backend::TextMap update{{"BackupTimes", ToText(times)}, {KeyOfSlot(1), currentGarage}};
    SaveBackupGarage(update, stored);
    const auto onSaved = [times] {
        Log::Info("[SAVE] Successful backup of garage");
        Memory::BackupTimes = times;
        GarageSaves::startLongTermBackup = GarageSaves::backupInProgress = false;
    };
    const auto onError = [](const Backend::Error& error) {
        Log::Error("[SAVE] Backup save failed:\n{}", error.message);
        GarageSaves::backupInProgress = false;
    };
    GarageSaves::backupInProgress = Backend::UpdateUserData(update, onSaved, onError);
}

struct Restorable {
    std::shared_ptr<VGarage> garage;
    std::string source;  ///< for the player
};

std::string NameOfBackup(int slot) {
    const Times& times = Memory::BackupTimes;
    if (slot > std::ssize(times) || times[slot - 1] <= 0) return Tr("a backup on the server");
    return fmt::format(fmt::runtime(Tr("the server's backup of {}")),
                       fmt::format("{:%Y-%m-%d}", fmt::gmtime(std::time_t{times[slot - 1]})));
}

/// The device's copy is written at every save, so it is the newest when it is this player's. One that any player may
/// take, as each load leaves it, could also be another account's, so the backups come before it.
Restorable NewestIntactCopy(const Backend::TextMap& backups) {
    auto local = ReadLocalCopy().garage;
    const auto localOf = [&local](std::string_view owner) -> Restorable {
        if (!local || local->loginname != owner || local->CarCount() == 0) return {};
        return {std::move(local), Tr("the copy on this device")};
    };
    if (Restorable own = localOf(Memory::Garage_ID); own.garage) return own;
    for (int slot = 1; slot <= Memory::maxBackups; ++slot) {
        const auto backup = backups.find(KeyOfSlot(slot));
        if (backup == backups.end()) continue;
        if (auto garage = GarageSaves::ReadIntactRecord(backup->second)) return {std::move(garage), NameOfBackup(slot)};
    }
    return localOf(GuestOwner);
}

/// Stored again at once, in the place of what was lost, which the next start would otherwise find again.
void StoreInPlaceOfTheLost() {
    GarageSaves::bNewCar = true;
    GarageSaves::SaveData(1);
}

void StartNewGarage() {
    Authenticator::CreateNewGarage();
    Memory::Garage->loginname = Memory::Garage_ID;
    GarageSaves::ConvertedCurrency = true;
}

/// `backupsRead` is false when the server could not give the backups, which may then still hold the cars.
void RestoreFrom(bool damaged, const Backend::TextMap& backups, bool backupsRead) {
    GarageSaves::restoring = false;
    const std::string problem = Tr("Your saved garage on the server was missing or damaged.");
    if (Restorable copy = NewestIntactCopy(backups); copy.garage) {
        Log::Info("[SAVE] The garage is restored from {}", copy.source);
        GarageSaves::TakeOverGarage(std::move(copy.garage));
        // The take-over leaves the device's copy to any player, and a run cut short before a later save would then
        // find an older backup first.
        StoreInPlaceOfTheLost();
        InfoMessageHandler::Tell(
            fmt::format("{} {}", problem, fmt::format(fmt::runtime(Tr("It has been restored from {}.")), copy.source)));
    } else if (!backupsRead) {
        // A new garage saved now would take the backups' place for good, so it is a stand-in that is saved nowhere,
        // and the next start tries again.
        Log::Error("[SAVE] The garage's backups cannot be fetched");
        GarageSaves::restoring = true;
        StartNewGarage();
        InfoMessageHandler::Tell(fmt::format(
            "{} {}", problem,
            Tr("Its backups on the server cannot be reached just now, so you play with a new garage that is not "
               "saved. Start the game again later to restore it.")));
    } else {
        Log::Error("[SAVE] The garage has no intact copy");
        StartNewGarage();
        StoreInPlaceOfTheLost();
        InfoMessageHandler::Tell(
            fmt::format("{} {}{}", problem, Tr("No intact copy of it was found, so you start with a new garage."),
                        damaged ? " " + Tr("The damaged save is kept in the game's profile on this device.") : ""));
    }
    GarageSaves::conversion_successful = true;
}

/// False if the request could not be sent.
bool GetBackupData(const std::string& currentGarage) {
    Backend::Keys weekly;
    for (int slot = 1; slot < Memory::maxBackups; ++slot) weekly.push_back(KeyOfSlot(slot));
    const auto onError = [](const Backend::Error&) {
        Log::Warning("[SAVE] Backup data retrieval failed");
        GarageSaves::backupInProgress = false;
    };
    return Backend::GetUserData(weekly, std::bind_front(SaveBackupData, currentGarage), onError);
}

}  // namespace

void GarageSaves::RestoreGarage(std::optional<std::string_view> damaged) {
    Log::Warning("[SAVE] The backend's garage is {}, and is restored", damaged ? "damaged" : "missing");
    if (damaged) {
        Preferences::KeepAside(Memory::GarageSaveSlot, *damaged);
        Preferences::Flush();
        Backend::UpdateUserData({{"hadNullError", "true"}}, {}, MarkBackendUnavailable);
    }
    Backend::Keys keys;
    for (int slot = 1; slot <= Memory::maxBackups; ++slot) keys.push_back(KeyOfSlot(slot));
    const auto restore = [damaged = damaged.has_value()](const Backend::TextMap& backups) {
        RestoreFrom(damaged, backups, true);
    };
    // Without the backups, the device's copy may still serve.
    const auto unread = [damaged = damaged.has_value()] { RestoreFrom(damaged, {}, false); };
    restoring = Backend::GetUserData(keys, restore, [unread](const Backend::Error&) { unread(); });
    if (!restoring) unread();
}

bool GarageSaves::HasHadCars() {
    if (!Memory::BackupTimes.empty()) return true;
    const auto local = ReadLocalCopy().garage;
    return local && !Memory::Garage_ID.empty() && local->loginname == Memory::Garage_ID && local->CarCount() > 0;
}

void GarageSaves::CheckBackupData(const std::string& currentGarage) {
    const std::int64_t now = Memory::ServerTime;
    if (backupInProgress || now >= Memory::UnknownServerTime || Memory::UserBanned) return;

    const Times& times = Memory::BackupTimes;
    if (std::ssize(times) == Memory::maxBackups && times.back() < now - sixMonthsInSeconds) startLongTermBackup = true;
    if (!times.empty() && times.front() >= now - oneWeekInSeconds) return;
    Log::Info("[SAVE] Backup in progress");
    backupInProgress = GetBackupData(currentGarage);
}

}  // namespace kestrune
