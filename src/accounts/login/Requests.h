#pragma once

#include <optional>
#include <string>

#include "platform/backend/Backend.h"

// The login requests. Each asks for the player's data and the title settings too.
namespace kestrune::Authenticator {

extern const Backend::InfoRequest playerInfoParameters;

/// How a kind of device is known to the backend.
struct DeviceIdentity {
    Backend::DeviceIdKind kind;
    const char* name;         ///< as the success lines write it
    const char* bindingName;  ///< as the line of a bind request writes it
    const char* forceBindFailure;
    std::optional<std::string> Backend::AccountInfo::*boundId;
};

const DeviceIdentity& ThisDevice();

void LoginWithDeviceId(Backend::OnLogin onSuccess, Backend::OnError onError, bool createAccount);

/// By the id that an earlier install left in the iOS keychain. A success also links the present id to that account.
void LoginWithOldiOSDeviceId(Backend::OnLogin onSuccess, Backend::OnError onError);

/// By e-mail address if `loginId` holds an "@", else by user name. An empty entry fails at once.
void DefaultLogin(const std::string& loginId, const std::string& password, Backend::OnLogin onSuccess,
                  Backend::OnError onError);

std::string GetOldiOSDeviceIdFromKeychain();
void SaveiOSDeviceIdToKeychain();

/// The entry of the credential store, and of the preferences in old installs, that holds the saved password.
inline constexpr char SavedPasswordKey[] = "passwordField";

}  // namespace kestrune::Authenticator
