/*
 * Gives a player an account that he can get back into, by the registration form, a social login or
 * game services. Each way first asks whether the present account is already recoverable. If it is
 * not, the new credentials or identity are linked to it, so that a guest keeps his garage;
 * otherwise the player logs in or a separate account is created. A link ends in AfterLink, which
 * makes sure that the account's data have been read before it is marked as recoverable.
 */
#include "accounts/login/Registration.h"

#include "accounts/login/DeviceLinking.h"
#include "accounts/login/Outcomes.h"
#include "accounts/login/Requests.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/services/SignIn.h"

namespace kestrune::Authenticator {
namespace {

using Backend::Error;
using Backend::IdentityProvider;
using Backend::LoginResult;

/// On the first screen a guest holds a ticket, but his garage has not been read. It must be, before anything is saved.
void AfterLink(const TextCallback& show, const std::function<void()>& then = {}) {
    const auto finish = [then] {
        AccountIsNowRecoverable();
        // Calling an empty std::function throws, and callers may leave this one out.
        if (then) then();
    };
    if (Memory::LoggedIn == 1) return finish();
    const auto readAccount = [finish](const LoginResult& result) {
        ProcessReturningUserData(result);
        Memory::CompletedLoginSuccessfully = true;
        finish();
    };
    // Logs in without creating an account. If that fails, only the message is shown and the
    // finishing steps do not run.
    LoginWithDeviceId(readAccount, ShowMessageWith(show), false);
}

Backend::OnError ShowRefusal(const TextCallback& show) {
    return [show](const Error& error) { HandleBackendRegisterAccountError(error, show); };
}

void CreateBackendAccount(const Backend::Registration& form, const TextCallback& show) {
    Backend::Register(
        form, playerInfoParameters,
        [loginId = form.userName](const LoginResult& result) { OnLoginAsNewBackendAccount(result, loginId); },
        ShowRefusal(show));
}

void LinkBackendAccount(const Backend::Registration& form, const TextCallback& show) {
    Backend::AddCredentials(
        form, [show] { AfterLink(show); }, ShowRefusal(show));
}

/// An identity that a provider has vouched for, on its way to the backend.
struct Identity {
    IdentityProvider provider;
    std::string token;
    TextCallback show;

    bool IsSocial() const { return provider == IdentityProvider::Social; }

    void Enter(Backend::OnError onError) const {
        Backend::LoginWithProvider(provider, token, playerInfoParameters, OnLoginAsReturningRegisteredUserSuccess,
                                   std::move(onError));
    }

    void LogIn() const {
        show(Tr("Logging in... Please wait"));
        if (IsSocial()) return Enter(ShowMessageWith(show));
        Enter([show = show](const Error& error) { OnLoginAsReturningRegisteredUserError(error, show); });
    }

    void Link() const {
        show(Tr(IsSocial() ? "Linking Social account... Please wait" : "Linking GameServices account... Please wait"));
        // Captures a copy of the whole object. The callers use a temporary Identity, which no
        // longer exists when the answer arrives.
        const auto onLinked = [*this] {
            AfterLink(show, [social = IsSocial()] {
                // Only the social link goes on to the main screen; after a game-services link the
                // current one stays.
                if (social) MenuDriver::ActivateOther("Main");
            });
        };
        const auto onRefused = [*this](const Error& error) {
            using enum Backend::ErrorCode;
            // With either of these codes the link cannot be made, so the identity is used to log
            // in instead. Other refusals only show their message.
            error.code == AlreadyLinked || error.code == IdentityTaken ? Enter(ShowMessageWith(show))
                                                                       : show(error.message);
        };
        Backend::LinkProvider(provider, token, onLinked, onRefused);
    }

    void LogInOrLink() const {
        const bool asked =
            IsAccountRecoverable([*this](bool registered) { registered ? LogIn() : Link(); },
                                 [*this](const std::string& message) { IsSocial() ? show(message) : LogIn(); });
        // If the question could not be put, no callback takes over, so the login has to start
        // here.
        if (!asked) LogIn();
    }
};

}  // namespace

void CreateAccountWithBackend(const LoginInfo& login, const TextCallback& show) {
    show(Tr("Creating account... Please wait"));
    // Runs before anything is sent; a broken rule's text follows the progress text and ends the
    // attempt.
    if (!IsLoginInfoValid(login, show)) return;
    const Backend::Registration form{login.loginId, login.email, login.password};
    // A guest has the form's credentials added to his present account. A registered player gets a
    // new account, and so does one whose state could not be found out.
    const bool asked = IsAccountRecoverable(
        [=](bool registered) { registered ? CreateBackendAccount(form, show) : LinkBackendAccount(form, show); },
        [=](const std::string&) { CreateBackendAccount(form, show); });
    if (!asked) CreateBackendAccount(form, show);
}

void LogIntoSocial(const TextCallback& show) {
    constexpr std::string_view Unknown = "Unknown error with Social login";
    if (!SocialSignIn::IsInitialised()) return show(Tr(Unknown));
    SocialSignIn::LogIn([=](const SignInResult& result) {
        // The sign-in's own state decides about success; the result is used only to choose the
        // text of a failure.
        if (SocialSignIn::IsLoggedIn())
            return Identity{IdentityProvider::Social, SocialSignIn::Token(), show}.LogInOrLink();
        // A cancellation is named first, then the provider's own error, and the general text is
        // left for a failure without one.
        show(result.cancelled ? Tr("Social login cancelled") : result.error.empty() ? Tr(Unknown) : result.error);
    });
}

void LogIntoGameServices(const TextCallback& show) {
    GameServicesSignIn::Authenticate([show](bool success) {
        if (!success) return show(Tr("GameServices failed to authorize your login"));
        Identity{IdentityProvider::GameServices, GameServicesSignIn::ServerCode(), show}.LogInOrLink();
    });
}

void ResetPassword(const std::string& email, const TextCallback& show) {
    // An address that breaks the form's rule shows its text here, and no request is sent.
    if (!IsEmailValid(email, show)) return;
    Backend::SendRecoveryEmail(
        email, [show] { show(Tr("Email sent! Please check email for password reset link.")); }, ShowMessageWith(show));
}

}  // namespace kestrune::Authenticator
