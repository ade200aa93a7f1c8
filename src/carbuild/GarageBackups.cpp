#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "platform/backend/Backend.h"
#include "platform/base/Log.h"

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
