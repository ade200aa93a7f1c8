/*
 * Runs two independent sign-ins, social and game services, through one shared type that asks a
 * provider and keeps the resulting token. Set the provider before calling Initialise, which only
 * checks that there is one.
 */
#include "platform/services/SignIn.h"

#include "platform/backend/Connection.h"

namespace kestrune {
namespace {

struct Identity {
    SignInProvider provider;
    bool initialised = false;
    std::string token;

    void Initialise() { initialised = provider != nullptr; }

    void SignIn(std::function<void(const SignInResult&)> onResult) {
        // Capturing `this` works because both identities are statics that outlive the call.
        Backend::Defer([this, onResult = std::move(onResult)] {
            const SignInResult result = initialised && provider ? provider() : SignInResult{.error = "not initialised"};
            // Each attempt replaces the token, so a failed one also signs out a player who was
            // signed in. It is stored before the callback, which can therefore already read it.
            token = result.token;
            onResult(result);
        });
    }
};

Identity social;
Identity gameServices;

}  // namespace

void SocialSignIn::SetProvider(SignInProvider provider) { social.provider = std::move(provider); }

void SocialSignIn::Initialise() { social.Initialise(); }

bool SocialSignIn::IsInitialised() { return social.initialised; }

void SocialSignIn::LogIn(std::function<void(const SignInResult&)> onResult) { social.SignIn(std::move(onResult)); }

bool SocialSignIn::IsLoggedIn() { return !social.token.empty(); }

const std::string& SocialSignIn::Token() { return social.token; }

void GameServicesSignIn::SetProvider(SignInProvider provider) { gameServices.provider = std::move(provider); }

void GameServicesSignIn::Initialise() { gameServices.Initialise(); }

void GameServicesSignIn::Authenticate(std::function<void(bool)> onResult) {
    // An error and a cancelled attempt look the same here: only a token counts as success.
    gameServices.SignIn([onResult](const SignInResult& result) { onResult(!result.token.empty()); });
}

const std::string& GameServicesSignIn::ServerCode() { return gameServices.token; }

}  // namespace kestrune
