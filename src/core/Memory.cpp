/*
 * Fills the shared static state from the preferences and the device when the game starts. Waking
 * reads the settings and lets only the first component live on across scenes; its start then reads
 * the player and the cars. Most values are written together with their `Old` copies, so that the
 * first frame's housekeeping does not mistake loaded values for changes and store them again.
 */
#include "core/Memory.h"

#include "accounts/BadWord.h"
#include "core/MenuMusic.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/Quality.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"

namespace kestrune {
namespace {

using Preferences::GetInt;
using Preferences::GetString;

void ReadSettings() {
    Memory::MusicChoice = GetInt("MusicChoice", 1);
    Memory::SteeringAssist = GetInt("SteeringAssist", 1) == 1;
    Memory::SteeringLock = GetInt("SteeringLock", 0) == 1;
    Memory::AutoshiftLevel = GetInt("Settings.AutoShiftLevel", 0);
    // Derived from the level and not stored by itself: level 0 means off.
    Memory::autoshiftToggleEnabled = Memory::AutoshiftLevel > 0;
    Memory::AutoShift = GetInt("Settings.AutoShift", 0) == 1;
    Memory::CrossTalk = GetInt("CrossTalk", 1) == 1;
    Memory::VirtualTree = GetInt("VirtualTree", 1) == 1;
    Memory::VehicleBreakdownTimeTicket = true;
}

void ReadDevice() {
    constexpr Field AndroidVersion{.position = 12};
    Memory::OS_Info = Device::OperatingSystem();
    Log::Info("{}", Memory::OS_Info);
    const int version = AndroidVersion.Read(Memory::OS_Info);
    // The name is tested as well, because on another system the number read at that position says
    // nothing about Android.
    Memory::IsOldAndroid = Contains(Memory::OS_Info, "Android OS") && version >= 4 && version <= 7;
}

std::string DrawInstallationID() {
    std::string id;
    do {
        id.clear();
        // Five capital letters, the third from a range that ends at X instead of Z. The whole word
        // is drawn again until it holds no bad word.
        for (const char last : {'Z', 'Z', 'X', 'Z', 'Z'}) id += static_cast<char>(Random::Int('A', last + 1));
    } while (BadWord::HasBadWord(id));
    return id;
}

void ReadPlayer() {
    // Drawn on the first run only; later runs find the key and keep the same ID.
    if (!Preferences::HasKey("InstallationID")) Preferences::SetString("InstallationID", DrawInstallationID());
    Memory::InstallationID = GetString("InstallationID", "AXWDY");
    Memory::UserName = GetString("UserName", "Guest");
    // Keeps printable ASCII only: in UTF-8 "José" becomes "Jos", and a name with no such character
    // ends up empty.
    std::erase_if(Memory::UserName, [](char letter) { return letter < ' ' || letter > '~'; });
    Memory::UserBanned = GetString("UserBanned") == "True";
    Memory::isRestricted = GetString("isRestricted") == "1";
    Memory::SetIsBasicMenu(GetInt("isBasicMenu", 1) == 1);

    Memory::LicenseClassOld = Memory::LicenseClass = GetInt("LicenseClass");
    Memory::FuelOld = Memory::Fuel = GetInt("Fuel");
    Memory::ModCashOld = Memory::ModCash = GetInt("Cash", Memory::OpeningCash);
    Memory::CameraViewOld = Memory::CameraView = GetInt("CameraView", 1);
    Memory::TotalWinsOld = Memory::TotalWins = GetInt("TotalWins");
    Memory::TournamentWinsOld = Memory::TournamentWins = GetInt("TournamentWins");
    Memory::TopMPHOld = Memory::TopMPH = GetInt("TopMPH");
    // The high default lets the first real time count as an improvement.
    Memory::LowETOld = Memory::LowET = Preferences::GetFloat("LowET", 99.99f);
}

void ReadCars() {
    Memory::CarIndexOld = Memory::CarIndex = 0;
    Memory::GoldCashTotalOld = Memory::GoldCashTotal;
    Memory::HorsepowerOld = Memory::Horsepower;
    Memory::VehicleDescriptionOld = Memory::VehicleDescription;
    Memory::VehicleIDOld = Memory::VehicleID;
    Memory::VehicleExtendedIDOld = Memory::VehicleExtendedID;
    Memory::PlateIDOld = Memory::PlateID;
    Memory::PaintIDOld = Memory::PaintID;
    Memory::ClassOld = Memory::Class;
    Memory::BackupCarOld = Memory::BackupCar;
    for (int k = 0; k < std::ssize(Memory::VehicleIDBackupCar); ++k) {
        // The backup string holds two digits for each car: "0312" gives slots 3 and 12. The
        // conversion to a number drops the leading zero, so the first key is "VehicleID3".
        const std::string slot = std::to_string(Field{2 * k, 2}.Read(Memory::BackupCar));
        Memory::VehicleIDBackupCar[k] = GetString("VehicleID" + slot, Build::Default);
        Memory::PaintIDBackupCar[k] = GetString("PaintID" + slot, Paint::Default);
    }
}

}  // namespace

void Memory::OnWake() {
    adConsent = false;
    // Stands before the test for a copy, so the settings are read again at each load of the menu
    // scene.
    ReadSettings();
    if (instance) {
        // Each later load of the menu scene brings a copy, which must not start and reset the car and the money.
        SetEnabled(false);
        return Owner().Destroy();
    }
    instance = this;
    Owner().KeepAcrossScenes();
    Repeat(30, 60, ExecuteAPICallBacklog);
    ExtendedVehicleID::RegisterCustomType();
}

void Memory::OnStart() {
    Graphics::SetTargetFrameRate(60);
    ReadDevice();
    ResetGold();
    Repeat(10, 10, ReadRoundNumber);
    // Both are set, or FollowTournamentSchedule would see a change of status in the first frame.
    RaceStatusOld = RaceStatus = "Loading";
    ReadPlayer();
    ReadCars();
    if (GetInt("MusicChoice") == 0) AudioListener::Paused = true;
    Owner().Add<MenuMusic>();
}

void Memory::OnFocusChanged(bool focused) {
    // A copy that is on its way out must not reset the menus a second time.
    if (focused && instance.Get() == this) AttemptToResetMenusOnReturnFromFocusChange();
}

}  // namespace kestrune
