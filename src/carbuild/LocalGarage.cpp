#include "carbuild/LocalGarage.h"

#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/PlayerEvent.h"
#include "carbuild/Scramble.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"

namespace kestrune {
namespace {

constexpr Scrambler GarageScrambler{"\x5B\x13\xA7\x3E\xC9\x71\x0D\xE4\x92\x48\xB6\x2F"};

/// Null if the copy cannot be read.
std::shared_ptr<VGarage> DecodeCopy(const std::string& stored) {
    try {
        auto garage =
            GarageCodec::ReadGarage(stored.starts_with('{') ? stored : GarageScrambler.Unscramble(stored).value_or(""));
        RepairSlots(*garage);
        return garage;
    } catch (const std::exception& error) {
        Log::Warning("[SAVE] The local garage cannot be read: {}", error.what());
        return nullptr;
    }
}

void HandleForeignGarage() {
    const std::string owner = *Memory::Garage->loginname;
    if (Memory::LoggedIn == 1) {
        WritePlayerEvent("player_failed_garage_check",
                         {{"Garage Locked to", owner},
                          {"PlayerPref UserID", Memory::Backend_UID},
                          {"PlayerPref GarageID", Memory::Garage_ID}},
                         "Wrote Failed Garage Check", "Error Writing Failed Garage Check: ");
    }
    if (Memory::BackendServiceNotAvail) {
        Memory::Garage_ID = owner;
    } else {
        Log::Info("login dont match - new account: {}", owner);
        GarageSaves::CreateData();
    }
    GarageSaves::SaveLocal();
}

void InstallCopy(const std::string& stored) {
    Memory::Garage = DecodeCopy(stored);
    if (!Memory::Garage || !Memory::Garage->loginname) {
        Log::Info("isNull garage - new account: {}", Memory::Garage ? "False" : "True");
        GarageSaves::CreateData();
        GarageSaves::SaveLocal();
    } else if (!BelongsToPlayer(*Memory::Garage)) {
        HandleForeignGarage();
    }
    // The copy may hold fewer cars than the garage that it replaces.
    Memory::VehicleCount = Memory::Garage->CarCount();
    if (Memory::CarIndex >= Memory::VehicleCount) Memory::CarIndex = 0;
}

}  // namespace

bool BelongsToPlayer(const VGarage& garage) {
    return garage.loginname == Memory::Garage_ID || garage.loginname == GuestOwner;
}

bool CheckHasAllCars(const VGarage& garage) {
    for (int slot = 0, count = garage.CarCount(); slot < count; ++slot) {
        if (garage.At(slot)) continue;
        Log::Error("[SAVE] Found a null vehicle in count range");
        return false;
    }
    return true;
}

void WriteLocalCopy(const VGarage& garage) {
    Preferences::SetString("Garage", GarageScrambler.Scramble(GarageCodec::WriteGarage(garage)));
    Preferences::SetInt("Cash", Memory::ModCash);
    Preferences::Flush();
}

void GarageSaves::SaveLocal() {
    Log::Info("SAVE_LOCAL");
    if (!Memory::Garage || !CheckHasAllCars(*Memory::Garage)) return;
    Memory::Garage->loginname = GuestOwner;
    WriteLocalCopy(*Memory::Garage);
}

void GarageSaves::LoadLocal() {
    Log::Info("LOAD_LOCAL");
    Memory::ModCashOld = Memory::ModCash = Preferences::GetInt("Cash", Memory::OpeningCash);
    if (const std::string stored = Preferences::GetString("Garage"); !stored.empty()) {
        InstallCopy(stored);
    } else {
        CreateData();
        MainMenu::GetInitialBuilderCar();
        SaveLocal();
        Log::Info("No garage - new account");
    }
    conversion_successful = LoadOnce = true;
    DelayAutosave();
    Loadvehicle();
}

std::shared_ptr<VGarage> GarageSaves::GetLocalGarage() {
    const std::string stored = Preferences::GetString("Garage");
    const auto garage = stored.empty() ? nullptr : DecodeCopy(stored);
    return garage && BelongsToPlayer(*garage) ? garage : nullptr;
}

void GarageSaves::CreateData() {
    Memory::ModCashOld = Memory::ModCash = Memory::OpeningCash;
    Memory::GoldCashOld = Memory::GoldCash = 0;
    Memory::Garage = std::make_shared<VGarage>();
    Memory::PartIndex = 1;
    Memory::CarIndex = -1;
    Memory::Horsepower = 250;
    Memory::SetExtendedVehicleID(Build::Placeholder, {});
    Memory::SetExtendedPaintID(Paint::Placeholder, Memory::VehicleExtendedID);
    Memory::VehicleIDOld = Memory::VehicleID;
    Memory::PaintIDOld = Memory::PaintID;
    Memory::VehicleExtendedIDOld = Memory::VehicleExtendedID;
}

}  // namespace kestrune
