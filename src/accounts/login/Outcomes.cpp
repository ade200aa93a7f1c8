/*
 * Turns an accepted login into a playable session, and undoes one at logout. A returning account
 * has its identity taken over first, then its flags, its garage and the title settings. A new
 * account starts from the garage on the device, is given its opening balances and is saved to the
 * backend. Steps that can throw run inside Reported, and the login is marked as completed only
 * after them. Registered and guest logins share these steps and differ in the stored login details
 * and in the screen that follows.
 */
#include "accounts/login/Outcomes.h"

#include <execinfo.h>

#include <fmt/format.h>

#include "accounts/login/DeviceLinking.h"
#include "accounts/login/DisplayNames.h"
#include "accounts/login/PlayerData.h"
#include "accounts/login/Requests.h"
#include "accounts/login/TitleSettings.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "header/StatisticsUpload.h"
#include "mainmenu/MainMenu.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/SecretStore.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"

namespace kestrune::Authenticator {
namespace {

using Backend::LoginResult;

constexpr char GuestName[] = "Guest";

/// Where the failure was caught: the stack of the throw has gone by then.
std::string StackTrace() {
    void* frames[32];
    const int count = backtrace(frames, std::size(frames));
    // Only the entries that backtrace filled are joined; the rest of the array is uninitialised.
    // They are raw addresses, not function names.
    return fmt::format("{}", fmt::join(frames, frames + count, " "));
}

void LogException(const std::exception& error) {
    Json body = {{"ExceptionMessage", error.what()}};
    // The stack is added only for accounts whose data switched detailed logging on.
    if (Memory::LogDetailedException) body["ExceptionStackTrace"] = StackTrace();
    Backend::WriteEvent(
        "Log_Player_Exception", body, [] { Log::Info("Wrote Player Exception"); },
        [](const Backend::Error&) { Log::Error("Error writing Player Exception"); });
}

/// A failure is reported to the backend and raised again, so that the login does not count as completed.
auto Reported(auto steps) {
    try {
        return steps();
    } catch (const std::exception& error) {
        LogException(error);
        throw;
    }
}

void TakeIdentity(const LoginResult& result) {
    Memory::BackendServiceNotAvail = false;
    Memory::LoggedIn = 1;
    Memory::Backend_UID = Memory::Garage_ID = result.playerId;
    Memory::Title_UID = result.entity;
    // OnLoginAsNewPlayer reads this key back as the garage's login name, so the identity has to be
    // taken before it runs.
    Preferences::SetString("ID", Memory::Garage_ID);
}

void SetGlobalLoginVariables(const LoginResult& result) {
    // Cleared until the garage of this login has been loaded, so that the success of an earlier
    // login does not carry over.
    GoldMenu::conversion_successful = false;
    TakeIdentity(result);
}

void ReadHomeScreenData() {
    Header::ReadTitleNews();
    Header::ReadLeaderBoard();
}

void OnNewPlayerWriteFailed(const Backend::Error&) {
    Memory::BackendServiceNotAvail = true;
    GoldMenu::LoadLocal();
}

void OnLoginAsNewPlayer() {
    // Also creates the garage if there is none, which the next line relies on when it dereferences
    // it.
    GiveStarterCarIfNeeded();
    Memory::Garage->loginname = Preferences::GetString("ID");
    // Raises the cash to the opening amount but never lowers it. If the opening cash were 1000,
    // 400 would become 1000 and 2500 would stay.
    if (Memory::ModCash < Memory::OpeningCash) Memory::ModCash = Memory::ModCashOld = Memory::OpeningCash;
    Memory::ResetGold();
    Memory::GoldCash = Memory::GoldCashOld = 0;
    Memory::verifiedPlayer = 0;
    GoldMenu::saveVersion = 2;
    GoldMenu::conversion_successful = true;
    GoldMenu::DelayAutosave();
    GoldMenu::SaveNewData();

    if (Memory::Platform() == DeviceKind::Android)
        Backend::UpdatePublisherData({{"Android_ID", Memory::DeviceID()}}, {}, OnNewPlayerWriteFailed);
    // The balance in the answer replaces both local values. If the account already held 100 and
    // 1000 were added, both would become 1100, in step with the backend.
    Backend::AddCurrency(
        Backend::Cash, Memory::ModCash, [](int balance) { Memory::ModCash = Memory::ModCashOld = balance; },
        OnNewPlayerWriteFailed);
    ReadHomeScreenData();
    RealRacerUtil::GetTunes();
}

void OnLoginAsNewAccount(const LoginResult& result) {
    Reported([&] {
        // Comes before OnLoginAsNewPlayer, so that a garage with gold content is replaced before
        // the new account is saved.
        CheckForConvertingOldGuestGarageToNewAccount(true);
        TakeIdentity(result);
        Memory::SignedUp = 1;
        Preferences::SetInt("SignedUp", 1);
        Preferences::Flush();
        OnLoginAsNewPlayer();
        LoadAssetBundlesAndTunes(result);
    });
    // Has to follow OnLoginAsNewPlayer, which sets the gold to zero and would wipe out an earlier
    // award.
    AwardGoldForNewRecoverableAccount();
    CreateRandomDisplayName();
    Memory::CompletedLoginSuccessfully = true;
}

void DeleteLoginInfo() {
    Memory::LoginName = Memory::sPassword = Memory::sEmail = "";
    Credentials().Remove(SavedPasswordKey);
    // The preferences are overwritten as well as the secret store. A password left in them would
    // be moved back into the store at the next start-up.
    for (const char* key : {"LoginName", SavedPasswordKey, "confirmPasswordField", "emailField"})
        Preferences::SetString(key, "");
}

void SetPlayerLoginInfoToGuest() {
    DeleteLoginInfo();
    Memory::UserName = Memory::sDisplayName = GuestName;
    Memory::SignedUp = 0;
    Memory::IsTournamentAuthorized.reset();
    // Uses the backend id held at this moment. A new guest's identity has already been taken by
    // then; a returning guest's is taken afterwards and overwrites what is written here.
    Memory::Garage_ID = Memory::Backend_UID;
    Preferences::SetInt("SignedUp", 0);
    Preferences::SetString("LoginName", GuestName);
    Preferences::SetString("UserName", GuestName);
    Preferences::SetString("ID", Memory::Garage_ID);
    Preferences::Flush();
}

void CompleteGuestLogin(const LoginResult& result) {
    // Set for a banned device too; the ban only decides which screen comes up.
    Memory::CompletedLoginSuccessfully = true;
    if (!StopIfDeviceBanned(result)) MenuDriver::ActivateOther("Main");
}

void ProcessReturningGuestData(const LoginResult& result) {
    SetPlayerLoginInfoToGuest();
    Reported([&] { ProcessReturningUserData(result); });
    CompleteGuestLogin(result);
}

/// Nothing of one account may pass to the next one that is played on this device.
void ForgetAccount() {
    Backend::LogOut();
    Memory::SignedUp = Memory::LoggedIn = Memory::verifiedPlayer = 0;
    Memory::Backend_UID = Memory::Garage_ID = Memory::sEmail = Memory::sPassword = Memory::TeamTag = "";
    Memory::Title_UID.reset();
    Memory::UserName = Memory::sDisplayName = GuestName;
    Memory::TeamTagColor = TagColors::none;
    Memory::teamTagChanges = {};
    Memory::GodTierActivated = Memory::GodTierPurchased = Memory::isRestricted = Memory::LogDetailedException = false;
    Memory::BackupTimes.clear();
    Memory::AdminTournamentID = -1;
    // Also deletes the stored shifting settings, not just the values in memory.
    AllowAutomaticShifting(0);
    Memory::ResetGold();
    Memory::ForgetUnsentCalls();
    StatisticsUpload::ResetStatisticsUploadRetries();
    Memory::ClearTournamentState();
}

}  // namespace

void ProcessReturningUserData(const LoginResult& result) {
    // The ids come first, because a garage that has to be created further down is named after
    // them.
    SetGlobalLoginVariables(result);
    if (result.newlyCreated) OnLoginAsNewPlayer();
    // The flags carry the save version by which the next call decides how to load the garage, so
    // these two must keep their order.
    ProcessUserDataFromBackend(result);
    LoadUserDataFromBackend(result);
    ReadHomeScreenData();
    LoadAssetBundlesAndTunes(result);
    // Comes after the load, when it is known whether the account has a garage and a car.
    GiveStarterCarIfNeeded();
}

void OnLoginAsReturningRegisteredUserSuccess(const LoginResult& result) {
    // A social or game-services login can create the account it enters, and that one needs the
    // set-up of a new player.
    if (result.newlyCreated) return OnLoginAsNewAccount(result);
    const bool named = ProcessDisplayName(result);
    Reported([&] { ProcessReturningUserData(result); });
    Memory::SignedUp = 1;
    Memory::CompletedLoginSuccessfully = true;
    if (StopIfDeviceBanned(result)) return;
    // An account without a name leaves here, before the device is linked and the main screen
    // opened.
    if (!named) return CreateRandomDisplayName();
    LinkDeviceIdToAccount(false);
    MenuDriver::ActivateOther("Main");
}

void OnLoginAsNewBackendAccount(const LoginResult& result, const std::string& loginId) {
    Memory::LoginName = loginId;
    OnLoginAsNewAccount(result);
}

void OnLoginAsReturningGuestSuccess(const LoginResult& result) {
    CheckForConvertingOldGuestGarageToNewAccount(result.newlyCreated);
    Log::Info("Logged in by the device's id");
    IsAccountRecoverable(
        [result](bool registered) {
            registered ? OnLoginAsReturningRegisteredUserSuccess(result) : ProcessReturningGuestData(result);
        },
        [result](const std::string&) { ProcessReturningGuestData(result); });
}

void OnLoginAsNewGuestSuccess(const LoginResult& result) {
    // The account may have come into being since the device was found to have none, as after a double press.
    if (!result.newlyCreated) return OnLoginAsReturningGuestSuccess(result);
    Reported([&] {
        CheckForConvertingOldGuestGarageToNewAccount(true);
        SetGlobalLoginVariables(result);
        SetPlayerLoginInfoToGuest();
        OnLoginAsNewPlayer();
        LoadAssetBundlesAndTunes(result);
    });
    CompleteGuestLogin(result);
}

void ClearLocalPlayerData() {
    ForgetAccount();
    Memory::enableBlankGarageButton = true;
    Memory::blankGarageButtonPressed = 0;
    Preferences::DeleteAll();
    // The secret store is separate from the preferences, so deleting those does not remove the
    // password.
    Credentials().Remove(SavedPasswordKey);

    GoldMenu::CreateData();
    Memory::VehicleCount = Memory::Garage->CarCount();
    MainMenu::GetInitialBuilderCar();
    // Reset after the starter car is handed out. While it is set, the check of the old garage for
    // a new account is skipped.
    Memory::givenBuilderCar = false;
    // Saved last, so that the local copy already holds the blank garage with its starter car.
    GoldMenu::SaveLocal();

    Memory::CompletedLoginSuccessfully = Memory::ShowedFailedLoginScreen = Memory::SuccessfullyLoadedGarage = false;
    Header::blankGarageTimer = 0;
}

}  // namespace kestrune::Authenticator
