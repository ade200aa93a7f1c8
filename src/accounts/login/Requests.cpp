/*
 * Sends the login requests to the backend, each carrying the same list of wanted data, and leaves
 * the answer to the caller's callbacks. The device login takes the kind of id from the table row
 * of the running platform and the id from Memory, while the login by an old iOS id reads the
 * keychain. An empty login name or password is refused here without a request.
 */
#include "accounts/login/Requests.h"

#include "accounts/login/DeviceLinking.h"
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/SecretStore.h"

namespace kestrune::Authenticator {
namespace {

using Backend::AccountInfo;
using Backend::DeviceIdKind;

constexpr char KeychainEntry[] = "DeviceID";

/// In the order of `DeviceKind`.
constexpr DeviceIdentity Identities[] = {
    {DeviceIdKind::Custom, "custom", "Custom", "Link device ID: Unable to force bind custom device ID",
     &AccountInfo::customId},
    {DeviceIdKind::Android, "Android", "Android", "Link Device ID: Unable to force bind device ID",
     &AccountInfo::androidId},
    {DeviceIdKind::Ios, "iOS", "iOS", "Link Device ID: Unable to force bind device ID", &AccountInfo::iosId},
};

}  // namespace

// LoadAssetBundlesAndTunes reads the title settings out of the login's answer, so a setting it is
// to read needs its key listed here too.
const Backend::InfoRequest playerInfoParameters{
    .titleDataKeys = {"RoomServiceRegionCode", "OnlineVersion", "NetworkMode", "RealRacerPrices",
                      "SpecialtyWheelPrices", "VehicleGoldPrices", "RealRacerTunes9", "BuilderAssetsVersion",
                      "LetteringAssetsVersion", "AdExchangeRate", "SalesExpirationTime", "CurrencyPurchasePrices",
                      "TournamentVersion", "HiddenPurchases", "EasterEggs"},
    .userDataKeys = {"Garage3", "hadNullError", "saveVersion", "verifiedPlayer", "isBanned", "AutomaticShifting",
                     "BackupTimes", "TeamColor"},
    .userReadOnlyDataKeys = {"isRestricted", "isBanned", "isDeviceIDBanned", "logDetailedException", "GodTier",
                             "TeamTag", "AdminTournamentID"},
};

// The platform's number is the index, so a new or moved DeviceKind needs the same change in the
// table.
const DeviceIdentity& ThisDevice() { return Identities[static_cast<int>(Memory::Platform())]; }

void LoginWithDeviceId(Backend::OnLogin onSuccess, Backend::OnError onError, bool createAccount) {
    Backend::LoginWithDevice(ThisDevice().kind, Memory::DeviceID(), createAccount, playerInfoParameters,
                             std::move(onSuccess), std::move(onError));
}

void LoginWithOldiOSDeviceId(Backend::OnLogin onSuccess, Backend::OnError onError) {
    const auto linkAndGoOn = [onSuccess](const Backend::LoginResult& result) {
        // The link is requested before the caller hears of the success, so it does not depend on
        // what the caller does next.
        LinkDeviceIdToAccount(false);
        onSuccess(result);
    };
    // With account creation off, an old id that the backend doesn't know fails instead of making a
    // new account.
    Backend::LoginWithDevice(DeviceIdKind::Ios, GetOldiOSDeviceIdFromKeychain(), false, playerInfoParameters,
                             linkAndGoOn, std::move(onError));
}

void DefaultLogin(const std::string& loginId, const std::string& password, Backend::OnLogin onSuccess,
                  Backend::OnError onError) {
    if (loginId.empty() || password.empty()) return onError({Backend::ErrorCode::WrongPassword});
    // A login such as "player7" has no "@" and goes to LoginWithUserName.
    const auto logIn = Contains(loginId, "@") ? Backend::LoginWithEmail : Backend::LoginWithUserName;
    logIn(loginId, password, playerInfoParameters, std::move(onSuccess), std::move(onError));
}

std::string GetOldiOSDeviceIdFromKeychain() { return Keychain().Get(KeychainEntry).value_or(""); }
// Overwrites the older id, so LoginWithOldiOSDeviceId has to read it before this runs.
void SaveiOSDeviceIdToKeychain() { Keychain().Set(KeychainEntry, Memory::DeviceID()); }

}  // namespace kestrune::Authenticator
