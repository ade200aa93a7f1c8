#pragma once

#include <string>

#include "accounts/login/Errors.h"

// The roads to a logged-in player, or to a game that knowingly runs offline.
namespace kestrune::Authenticator {

/// Sets up the social and game-services sign-ins. Nobody is signed in by it.
void Init();

/// The start-up login, once a process. It never creates an account.
void InitialLogin(const std::string& loginId, const std::string& password);

/// The same, with the login that is saved on the device.
void InitialLogin();

/// With the "Username" and "Password" fields of the page on screen.
void SignIn(const TextCallback& show);

/// By the device's id, creating a guest account if the device has none.
void LoginAsGuest();

}  // namespace kestrune::Authenticator
