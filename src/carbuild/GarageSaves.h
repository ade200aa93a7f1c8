#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carbuild/VData.h"
#include "platform/backend/wire/Records.h"

namespace kestrune {

/// Keeping the garage: the current car and its record, the copy on the device, and the copy on the backend with its
/// backups and older versions. GoldMenu inherits this. The text form is in GarageCodec.h.
struct GarageSaves {
    using VData = kestrune::VData;
    using VGarage = kestrune::VGarage;
    using BackupCarID = kestrune::BackupCarID;

    static constexpr int LatestSaveVersion = 3;
    static constexpr float AutosaveInterval = 5;  ///< seconds
    static constexpr std::int64_t oneWeekInSeconds = 604800;
    static constexpr std::int64_t sixMonthsInSeconds = 15724800;

    static inline int saveVersion = 0;                 ///< of the save logic in this run
    static inline int saveVersionCloud = 0;            ///< believed to be stored on the backend
    static inline bool conversion_successful = false;  ///< the live garage is the account's, and may be shown
    static inline bool ConvertedCurrency = false;      ///< the login's balances and garage have been taken over
    static inline bool hadNullError = false;
    static inline bool initialLoad = false;  ///< a car has been loaded since start-up
    static inline bool isLoading = false;
    static constexpr bool& loadingData = isLoading;
    static inline std::string t;    ///< the loading overlay's progress text
    static inline int LastVID = 0;  ///< its progress, out of 64

    static inline float saveTimer = 0;               ///< the real time of the next autosave
    static inline bool LoadOnce = false;             ///< the timer has been armed since the garage was taken over
    static inline bool bNewCar = false;              ///< forces the next save
    static inline bool updatesoffline_init = false;  ///< the first of a run of failed saves has been handled
    /// The current car at the last save.
    static inline std::string sLastVID = Build::NoCar, sLastPID = Build::NoCar;
    static inline ExtendedVehicleID sLastEVID;

    /// User data that goes to the backend in the same write as each copy of the garage, so that neither is stored
    /// without the other.
    static inline Backend::TextMap savedWithGarage;

    static inline bool backupInProgress = false;
    static inline bool startLongTermBackup = false;
    /// A garage that the backend lost is being restored from its backups. Until then the live garage is a stand-in,
    /// which is saved nowhere.
    static inline bool restoring = false;
    /// The game's own server could not read its data and started afresh: the device's copy of the garage is all that
    /// is left of the account, and a new account takes it whatever it holds.
    static inline bool serverDataLost = false;

    // The current car
    /// Makes the record at `Memory::CarIndex` the current car; -1 gives the placeholder.
    static void Loadvehicle();
    /// Writes the current car into the record in that slot.
    static void UpdateVehicle(int id);
    /// Appends a car to the garage, and makes it the current car; the caller saves. False if there is no room.
    static bool AddVehicle(VData car, bool select = true);
    /// Takes the car in that slot out of the garage: the later cars move down a slot, each class's choice follows its
    /// car, and the car before it becomes the current car. The caller saves.
    static void RemoveVehicle(int slot);
    /// Writes the current car into a record.
    static void WriteCurrentCar(VData& car);

    // The device's copy
    static void SaveLocal();
    /// Starts a new account where there is no usable copy.
    static void LoadLocal();
    /// The copy, if it is readable and this player's. Nothing is installed.
    static std::shared_ptr<VGarage> GetLocalGarage();
    /// An empty garage, the opening balances and the placeholder car.
    static void CreateData();

    // The backend's copy
    /// Writes both copies if anything changed, or if `forcesave` is 1.
    static void SaveData(int forcesave = 0);
    /// Whether the live garage differs from what the backend last confirmed.
    static bool HasUnconfirmedChanges();
    /// The first save of a new or converted account.
    static void SaveNewData();
    /// Takes over the balances and the garage of a login. False while a garage that cannot be read is restored.
    static bool LoadAccountData3(const Backend::PlayerInfo& login);
    /// Reads a backend copy, repairs it and makes it the live garage. A missing one, or one that cannot be read, gives
    /// false and is restored from the newest intact copy.
    static bool LoadBackendGarage(std::optional<std::string_view> record);
    /// The record as a garage that can be taken over; null if it cannot be read or repaired, or holds no car while
    /// the account has had cars, which is logged after `problem`.
    static std::shared_ptr<VGarage> ReadIntactRecord(
        std::string_view record, std::string_view problem = "[SAVE] A garage record cannot be read: ");
    /// Takes over the newest intact copy of the account's garage: the device's, if it is this player's, or else a
    /// backup. The damaged record, if there is one, is kept in the preferences, and the player is told what was done.
    static void RestoreGarage(std::optional<std::string_view> damaged);
    /// Whether the account has a backup, or this device a copy of it with cars. Only the first record of an account
    /// may hold no car: a new player starts with the starter car, and the last car cannot be sold.
    static bool HasHadCars();
    /// Whether the decoded record, once repaired, holds no car while the account has had cars, and so is damaged.
    /// Throws for a record that cannot be repaired.
    static bool LostItsCars(const VGarage& garage);
    /// The repair and take-over alone, for a garage that is already decoded.
    static void TakeOverGarage(std::shared_ptr<VGarage> garage);
    /// The same in mid-play: the screen and the mode stay as they are.
    static void ReplaceGarage(std::shared_ptr<VGarage> garage);
    static void TakeOverBalances(const Backend::Balances& balances);
    /// Rotates the backups when the newest is more than a week old.
    static void CheckBackupData(const std::string& currentGarage);

    // Older saves: versions 0, 1 and 2
    static void ConvertPlayerdata();
    static void ConvertPlayerData2();
    static void ConvertPlayerData3(const Backend::PlayerInfo& login);
    static std::vector<std::string> LoadOldDataKeys(int car);
    /// Moves the balances that version 0 kept in the user data into the backend's currencies.
    static void ConvertCurrency();
    /// The loaders of the key "Garage": from a login's data, and by asking the backend.
    static bool LoadAccountData2(const Backend::PlayerInfo& login);
    static void LoadAccountData();
    /// A rough worth of the garage's real racers and power adders.
    static double AccountValue(const VGarage& garage);

    // The autosave
    /// GoldMenu runs this each frame.
    static void SaveWhenDue();
    static void SaveVehicleChanges(float time, int forceSave);
    /// Sets the next autosave to so many seconds from now.
    static void DelayAutosave(float seconds = AutosaveInterval);
    static void ShowLoadScreen(float /*time*/) { isLoading = true; }
};

}  // namespace kestrune
