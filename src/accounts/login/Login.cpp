/*
 * Finds the way into an account at start-up, from the sign-in page and for guests. The start-up
 * login tries the device's id first, then a saved login if the device has no account, and at last
 * offers the guest choice or plays on with the local garage. The backend's answer arrives in
 * callbacks, which either start the next attempt or hand the result over to the outcome functions.
 * An error that says the account is unknown moves on to another way in, while other errors end the
 * search.
 */
#include "accounts/login/Login.h"

#include "accounts/OnGUIDriver.h"
#include "accounts/login/DeviceLinking.h"
#include "accounts/login/Outcomes.h"
#include "accounts/login/PlayerData.h"
#include "accounts/login/Requests.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/Garage.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/SecretStore.h"
#include "platform/services/SignIn.h"
#include "store/GoldMenu.h"

namespace kestrune::Authenticator {
namespace {

using Backend::Error;
using Backend::LoginResult;

bool HasNoAccount(const Error& error) { return error.code == Backend::ErrorCode::UnknownAccount; }
bool OnIos() { return Memory::Platform() == DeviceKind::Ios; }
void OfferGuestChoice() { MenuDriver::ActivateSub("PlayAsGuest"); }

void OnInitialLoginSuccess(const LoginResult& result) {
    if (StopIfDeviceBanned(result)) return;
    const auto ban = result.info.readOnlyData.find("isBanned");
    // Called even if the flag is missing, because the call also stores its verdict and so replaces
    // the one left by an earlier account.
    if (IsPlayerBanned(ban == result.info.readOnlyData.end() ? "" : ban->second)) {
        Memory::UserBanned = false;  // another account may still be played on this device
        return OfferGuestChoice();
    }
    IsAccountRecoverable(
        [result](bool registered) {
            // Only a registered account is entered straight away; a guest is first asked what he
            // wants.
            registered ? OnLoginAsReturningRegisteredUserSuccess(result) : OfferGuestChoice();
        },
        [](const std::string& message) {
            OfferGuestChoice();
            OnGUIDriver::DisplayErrorMessage(Tr("Automatic login error"));
            Log::Error("Unhandled Login Error occurred: {}", message);
        });
}

/// Loading it also marks the garage as read and puts off the next save.
void UseLocalGarage() {
    GoldMenu::LoadLocal();
    Garage::DestroyTheCar = true;
    if (Memory::VehicleCount < 1) MainMenu::GetInitialBuilderCar();
}

// The local garage is loaded whatever the error was. After that, an unknown account leads to the
// guest choice, on iOS by way of the old device id, and any other error lets the player go on
// offline.
void OnInitialLoginError(const Error& error) {
    Log::Error("{}", error.Report());
    FallBackIfUnavailable(error);
    UseLocalGarage();
    if (!HasNoAccount(error)) {
        // Playing on with the local garage counts as a completed login.
        Memory::CompletedLoginSuccessfully = true;
        MenuDriver::ActivateOther("Main");
    } else if (OnIos()) {
        LoginWithOldiOSDeviceId(OnInitialLoginSuccess, [](const Error&) { OfferGuestChoice(); });
    } else {
        OfferGuestChoice();
    }
}

void InitialDefaultLogin(const std::string& loginId, const std::string& password) {
    const auto logIn = [=] { DefaultLogin(loginId, password, OnInitialLoginSuccess, OnInitialLoginError); };
    // This login is made for the device ban that its result may carry. Whether it succeeds or
    // fails, the saved login follows, unless the ban stops it.
    LoginWithDeviceId(
        [=](const LoginResult& result) {
            if (!StopIfDeviceBanned(result)) logIn();
        },
        [=](const Error&) { logIn(); }, false);
}

/// A device without an account may still have a saved login.
void OnInitialDeviceIDLoginError(const Error& error, const std::string& loginId, const std::string& password) {
    // "Guest" is the name that a guest login stores, so it does not stand for a saved account.
    const bool hasSavedLogin = !loginId.empty() && loginId != "Guest" && !password.empty();
    HasNoAccount(error) && hasSavedLogin ? InitialDefaultLogin(loginId, password) : OnInitialLoginError(error);
}

/// Old installs kept it in the preferences.
std::string SavedPassword() {
    if (const std::string legacy = Preferences::GetString(SavedPasswordKey); !legacy.empty()) {
        // Stored in its new place before the old copy is deleted, so an interruption between the
        // two steps does not lose the password.
        Credentials().Set(SavedPasswordKey, legacy);
        Preferences::DeleteKey(SavedPasswordKey);
        Preferences::Flush();
    }
    return Credentials().Get(SavedPasswordKey).value_or("");
}

void OnLoginAsNewGuestError(const Error& error) {
    FallBackIfUnavailable(error);
    OnGUIDriver::DisplayErrorMessage(error.message);
}

void CreateGuestAccount() { LoginWithDeviceId(OnLoginAsNewGuestSuccess, OnLoginAsNewGuestError, true); }

void OnLoginAsReturningGuestError(const Error& error) {
    Log::Info("{}", error.Report());
    // A guest account is created only when the backend says that there is none. After another
    // error, such as an unavailable service, an account may well exist, so the message is shown
    // instead.
    if (!HasNoAccount(error))
        OnLoginAsNewGuestError(error);
    else if (OnIos())
        LoginWithOldiOSDeviceId(OnLoginAsReturningGuestSuccess, [](const Error&) { CreateGuestAccount(); });
    else
        CreateGuestAccount();
}

}  // namespace

void Init() {
    // The check makes a repeated call harmless to a sign-in that is already set up.
    if (!SocialSignIn::IsInitialised()) SocialSignIn::Initialise();
    if (Memory::Platform() == DeviceKind::Android) GameServicesSignIn::Initialise();
}

void InitialLogin(const std::string& loginId, const std::string& password) {
    // Has to precede the login below, which is the first request sent from here.
    Backend::SetTitleId(Settings::TitleId());
    const auto onError = [=](const Error& error) { OnInitialDeviceIDLoginError(error, loginId, password); };
    LoginWithDeviceId(OnInitialLoginSuccess, onError, false);
}

void InitialLogin() {
    std::string loginId = Preferences::GetString("LoginName");
    const std::string password = SavedPassword();
    Memory::SignedUp = Preferences::GetInt("SignedUp");
    // A signed-up player whose login name was not saved is tried under his user name, provided
    // that there is a password to go with it.
    if (loginId.empty() && Memory::SignedUp == 1 && Memory::LoggedIn == 0 && !password.empty())
        loginId = Preferences::GetString("UserName");
    InitialLogin(loginId, password);
}

void SignIn(const TextCallback& show) {
    DefaultLogin(OnGUIDriver::ValueOf(TextFieldNames::username), OnGUIDriver::PasswordOf(TextFieldNames::password),
                 OnLoginAsReturningRegisteredUserSuccess,
                 [show](const Error& error) { OnLoginAsReturningRegisteredUserError(error, show); });
}

void LoginAsGuest() { LoginWithDeviceId(OnLoginAsReturningGuestSuccess, OnLoginAsReturningGuestError, false); }

}  // namespace kestrune::Authenticator
