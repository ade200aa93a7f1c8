#pragma once

#include <string>

#include "platform/backend/wire/Records.h"

// What follows a login that the backend has accepted, and the logout.
namespace kestrune::Authenticator {

/// Also takes an account that a social or game-services login has just created.
void OnLoginAsReturningRegisteredUserSuccess(const Backend::LoginResult& result);
void OnLoginAsNewBackendAccount(const Backend::LoginResult& result, const std::string& loginId);
void OnLoginAsReturningGuestSuccess(const Backend::LoginResult& result);
void OnLoginAsNewGuestSuccess(const Backend::LoginResult& result);

/// Takes over the account's ids, flags, garage and title settings, and switches no screen.
void ProcessReturningUserData(const Backend::LoginResult& result);

/// Logs out, and leaves the device as on a first start.
void ClearLocalPlayerData();

}  // namespace kestrune::Authenticator
