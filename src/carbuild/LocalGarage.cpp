/*
 * Keeps the garage and the cash in the device's preferences and brings them back into Memory. A
 * save encodes the garage, scrambles the text and stores it; a load goes the other way through
 * ReadLocalCopy, and InstallCopy then decides whether the result may become the live garage or a
 * new one takes its place. The first write of a run is preceded by a read, because a damaged text
 * has to be put aside before new text takes its key.
 */
#include "carbuild/LocalGarage.h"

#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/Ledger.h"
#include "carbuild/PlayerEvent.h"
#include "carbuild/Scramble.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/Overlays.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Log.h"
#include "platform/base/RepeatedWarning.h"
#include "platform/device/Preferences.h"

namespace kestrune {
namespace {

using State = LocalCopy::State;

// Stored copies were scrambled with these bytes, so changing them makes those copies count as
// damaged.
constexpr Scrambler GarageScrambler{"\x5B\x13\xA7\x3E\xC9\x71\x0D\xE4\x92\x48\xB6\x2F"};
constexpr char CopyKey[] = "Garage";

/// Null if the copy cannot be read.
std::shared_ptr<VGarage> DecodeCopy(const std::string& stored) {
    try {
        // Text that begins with a brace is taken as a plain record and read as it is; anything
        // else is unscrambled first.
        auto garage =
            GarageCodec::ReadGarage(stored.starts_with('{') ? stored : GarageScrambler.Unscramble(stored).value_or(""));
        RepairSlots(*garage);
        return garage;
    } catch (const std::exception& error) {
        Log::Warning("[SAVE] The local garage cannot be read: {}", error.what());
        return nullptr;
    }
}

// Needs a garage with a loginname, which InstallCopy has checked. Whichever garage is live at the
// end, SaveLocal marks it as the guest's.
void HandleForeignGarage() {
    const std::string owner = *Memory::Garage->loginname;
    if (Memory::LoggedIn == 1) {
        WritePlayerEvent("player_failed_garage_check",
                         {{"Garage Locked to", owner},
                          {"PlayerPref UserID", Memory::Backend_UID},
                          {"PlayerPref GarageID", Memory::Garage_ID}},
                         "Wrote Failed Garage Check", "Error Writing Failed Garage Check: ");
    }
    // A server that lost its data has forgotten the owner, whose account begins again with this copy.
    if (Memory::BackendServiceNotAvail || GarageSaves::serverDataLost) {
        // Keeps the garage and takes on its owner's ID, where the other branch gives the garage up
        // for an empty one.
        Memory::Garage_ID = owner;
    } else {
        Log::Info("login dont match - new account: {}", owner);
        GarageSaves::CreateData();
    }
    GarageSaves::SaveLocal();
}

/// The device that has logged in once has an account on the server, which keeps the garage too, unless that server
/// was the game's own and has lost its data.
void TellOfLostCopy() {
    const std::string lost =
        Tr("The garage saved on this device was damaged and could not be restored, so you "
           "start with a new garage. The damaged save is kept in the game's profile.");
    if (Preferences::GetString("ID").empty() || GarageSaves::serverDataLost) return InfoMessageHandler::Tell(lost);
    InfoMessageHandler::Tell(
        fmt::format("{} {}", lost, Tr("Your account's garage comes back the next time the game reaches the server.")));
}

void InstallCopy(std::shared_ptr<VGarage> garage) {
    Memory::Garage = std::move(garage);
    // A lost copy arrives here as null, so that test has to come first. A garage without an owner
    // is replaced as well.
    if (!Memory::Garage || !Memory::Garage->loginname) {
        Log::Info("isNull garage - new account: {}", Memory::Garage ? "False" : "True");
        GarageSaves::CreateData();
        GarageSaves::SaveLocal();
    } else if (!BelongsToPlayer(*Memory::Garage)) {
        HandleForeignGarage();
    }
    // The copy may hold fewer cars than the garage that it replaces.
    Memory::VehicleCount = Memory::Garage->CarCount();
    // With three cars, an index of 5 goes back to 0 while 2 stays.
    if (Memory::CarIndex >= Memory::VehicleCount) Memory::CarIndex = 0;
}

}  // namespace

bool BelongsToPlayer(const VGarage& garage) {
    return garage.loginname == Memory::Garage_ID || garage.loginname == GuestOwner;
}

// Only slots below the car count are looked at, so a garage without cars passes.
bool CheckHasAllCars(const VGarage& garage) {
    for (int slot = 0, count = garage.CarCount(); slot < count; ++slot) {
        if (garage.At(slot)) continue;
        Log::Error("[SAVE] Found a null vehicle in count range");
        return false;
    }
    return true;
}

// The flag is set before the read, so later calls return false without touching the preferences.
// The keeping aside itself happens in ReadLocalCopy.
bool KeepDamagedCopyAside() {
    static bool read = false;
    return !std::exchange(read, true) && ReadLocalCopy().state == State::Lost;
}

std::optional<std::string> EncodeForSave(const VGarage& garage, GarageCodec::EmptySlots emptySlots) {
    static RepeatedWarning unencodable("[SAVE] The garage holds a value that its record cannot, so it is not saved",
                                       RepeatedWarning::Clock::now, Log::Level::Error);
    unencodable.Summarise();
    // Only std::out_of_range means a value that does not fit; another exception goes on to the
    // caller.
    try {
        return GarageCodec::WriteGarage(garage, emptySlots);
    } catch (const std::out_of_range& error) {
        Log::Info("[SAVE] {}", error.what());
        unencodable.Raise();
        return std::nullopt;
    }
}

void WriteLocalCopy(const VGarage& garage) {
    KeepDamagedCopyAside();
    // If the garage cannot be encoded, the stored text stays as it was, but the cash is still
    // written.
    if (const auto text = EncodeForSave(garage)) Preferences::SetString(CopyKey, GarageScrambler.Scramble(*text));
    Preferences::SetInt("Cash", Memory::ModCash);
    Preferences::Flush();
}

LocalCopy ReadLocalCopy() {
    const std::string stored = Preferences::GetString(CopyKey);
    if (stored.empty()) return {};
    if (auto garage = DecodeCopy(stored)) return {State::Intact, std::move(garage)};
    // Must come before the deletion, which would take the damaged text with it. With the key gone,
    // the next read reports Missing, so Lost is reported once for each damaged text.
    Preferences::KeepAside(CopyKey);
    Preferences::DeleteKey(CopyKey);
    return {State::Lost};
}

void GarageSaves::SaveLocal() {
    Log::Info("SAVE_LOCAL");
    if (!Memory::Garage || !CheckHasAllCars(*Memory::Garage)) return;
    // This changes the live garage too, not just the stored text.
    Memory::Garage->loginname = GuestOwner;
    WriteLocalCopy(*Memory::Garage);
}

void GarageSaves::LoadLocal() {
    Log::Info("LOAD_LOCAL");
    // Read before the garage, since CreateData resets the cash to the opening amount if the copy
    // is not accepted.
    Memory::ModCashOld = Memory::ModCash = Preferences::GetInt("Cash", Memory::OpeningCash);
    LocalCopy copy = ReadLocalCopy();
    // A lost copy goes this way too, bringing a null garage that InstallCopy replaces.
    if (copy.state != State::Missing) {
        InstallCopy(std::move(copy.garage));
    } else {
        CreateData();
        MainMenu::GetInitialBuilderCar();
        SaveLocal();
        Log::Info("No garage - new account");
    }
    // A damaged preferences file took the copy with it.
    if (copy.state == State::Lost || (copy.state == State::Missing && Preferences::KeptAside())) TellOfLostCopy();
    conversion_successful = LoadOnce = true;
    Ledger::GarageReplaced();
    DelayAutosave();
    Loadvehicle();
}

// Leaves the live garage alone. Null stands for a missing, damaged or foreign copy, and a damaged
// one is put aside by the read.
std::shared_ptr<VGarage> GarageSaves::GetLocalGarage() {
    const auto garage = ReadLocalCopy().garage;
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
    // The paint is set for a vehicle, so the vehicle's ID must be set first. The Old values are
    // copied after both calls to match the new ones.
    Memory::SetExtendedPaintID(Paint::Placeholder, Memory::VehicleExtendedID);
    Memory::VehicleIDOld = Memory::VehicleID;
    Memory::PaintIDOld = Memory::PaintID;
    Memory::VehicleExtendedIDOld = Memory::VehicleExtendedID;
}

}  // namespace kestrune
