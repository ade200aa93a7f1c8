#pragma once

#include <functional>
#include <string>

namespace kestrune {

/// How a player's attempt to sign in with an outside identity ended.
struct SignInResult {
    bool cancelled = false;
    std::string error;
    std::string token;  ///< empty unless he is signed in
};

/// Asks the player to sign in. The game ships with none.
using SignInProvider = std::function<SignInResult()>;

/// Callbacks come in a later frame.
namespace SocialSignIn {

void SetProvider(SignInProvider provider);
/// Has no effect without a provider.
void Initialise();
bool IsInitialised();
void LogIn(std::function<void(const SignInResult&)> onResult);
bool IsLoggedIn();
const std::string& Token();

}  // namespace SocialSignIn

namespace GameServicesSignIn {

void SetProvider(SignInProvider provider);
/// Has no effect without a provider.
void Initialise();
/// Answers false unless it was initialised and the player signs in.
void Authenticate(std::function<void(bool)> onResult);
const std::string& ServerCode();

}  // namespace GameServicesSignIn

}  // namespace kestrune
