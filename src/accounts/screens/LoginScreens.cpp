/*
 * Builds the pages for logging in, creating an account, resetting a password and playing as a
 * guest. The button handlers read the typed fields or leave that to Authenticator, and one message
 * line shows both progress and errors. The login and reset pages share a note of the screen the
 * player came from, which they write while being built and BackButton reads. The page for a banned
 * player stands apart, with neither frame nor buttons.
 */
#include "accounts/screens/LoginScreens.h"

#include "accounts/Authenticator.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace kestrune {
namespace {

namespace Fields = TextFieldNames;
namespace Styles = AccountCustomStyles;

constexpr auto ErrorLine = OnGUIDriver::DisplayErrorMessage;
constexpr char LoggingIn[] = "Logging in... Please wait";
constexpr Rect MessagePlace{2.5f, 4.5f, 5, 0.5f};

void DeviceIDButton() {
    Authenticator::LoginAsGuest();
    ErrorLine(LoggingIn);
}

void SignInButton() {
    // The progress text goes first, so that an error which SignIn reports at once replaces it
    // instead of being covered by it.
    ErrorLine(LoggingIn);
    Authenticator::SignIn(ErrorLine);
}

/// The screen from which the player reached the login page or the reset page. Those two lead back to each other, and
/// a player who had only them to go back to would be stuck between them.
std::string cameFrom;

bool IsPasswordPage(std::string_view screen) { return IsOneOf(screen, {"LoginScreen", "ResetPassword"}); }

// From LoggedOut to LoginScreen the note becomes "LoggedOut". Going on to ResetPassword and back
// again leaves it alone, since the screen before is then a password page, so Back on LoginScreen
// still leads to LoggedOut. Both pages must call this while they are built; a rebuild after a
// change of size does no harm, as it notes the same screen again.
void NoteWhereThePlayerCameFrom() {
    if (!IsPasswordPage(MenuDriver::backButtonSubMenu)) cameFrom = MenuDriver::backButtonSubMenu;
}

/// To the screen shown before. That is none when an expired login opened the page on the home screen.
void BackButton() {
    const std::string& before = MenuDriver::backButtonSubMenu;
    // The note counts only when the screen before is a password page. Otherwise that screen itself
    // is the target, which is how CreateAccount can use this button without noting anything.
    const std::string target = IsPasswordPage(before) ? cameFrom : before;
    target.empty() ? MenuDriver::ActivateOther("Main") : MenuDriver::ActivateSub(target);
}

void CreateAccountButton() {
    const auto typed = OnGUIDriver::ValueOf, password = OnGUIDriver::PasswordOf;
    // The four values fill LoginInfo by position, so their order has to follow its fields.
    Authenticator::CreateAccountWithBackend(
        {typed(Fields::username), typed(Fields::email), password(Fields::password), password(Fields::confirmPassword)},
        ErrorLine);
}

/// The places are the buttons' top left corners.
void AddSignInServices(Vec2 social = {2.7f, 3.05f}, Vec2 gameServices = {5.3f, 3.05f}) {
    // The service's login function is passed as a plain pointer and copied into the button's
    // action, so it stays valid after this function has returned.
    const auto add = [](Vec2 at, const char* style, void (*logIn)(const Authenticator::TextCallback&)) {
        OnGUIDriver::CreateButton(
            {at.x, at.y, 2, 0.65f}, "", [logIn] { logIn(ErrorLine); }, style);
    };
    add(social, Styles::socialIcon, Authenticator::LogIntoSocial);
    // Elsewhere the second place stays empty, and the first button does not move to fill it.
    if (Memory::Platform() == DeviceKind::Android)
        add(gameServices, Styles::gameServicesIcon, Authenticator::LogIntoGameServices);
}

}  // namespace

void LoggedOut::BuildPage() {
    Frame("Logged Out...");
    CenteredText({2.5f, 3.9f, 5, 0.5f}, "PlayerLoggedOutMessage", 22);
    BottomRow({{"Device ID Log In", DeviceIDButton},
               {"Log In", Opens("LoginScreen")},
               {"New Account", Opens("CreateAccount")}});
}

// Playing as a guest starts straight from here, with the same action as the device login on
// LoggedOut; GuestWarning is not part of that path.
void PlayAsGuest::BuildPage() {
    Frame("Account Information");
    CenteredText(MessagePlace, "playAsGuestWarning", 22);
    BottomRow({{"Play As Guest", DeviceIDButton},
               {"Login", Opens("LoginScreen")},
               {"Create Account", Opens("CreateAccount")}});
}

void GuestWarning::BuildPage() {
    Frame("Account Information");
    BottomRow({{"Back", Opens("PlayAsGuest")}, {"Continue As Guest", Authenticator::LoginAsGuest}});
}

void LoginScreen::BuildPage() {
    NoteWhereThePlayerCameFrom();
    Frame("Account Login...");
    // Here the two services stand one above the other. They are 0.65 tall and start at 2.95 and
    // 3.8, which leaves a gap of 0.2.
    AddSignInServices({4, 2.95f}, {4, 3.8f});
    OnGUIDriver::AddImage({3, 4.7f, 4, 3.2f}, "HorizontalLine");
    // This page and LoginOrCreateAccount give their fields the same names, so one SignInButton
    // serves both. The length differs, with 40 characters here and 20 there.
    FormField(4.1f, 5, "Username :", Fields::username, 40);
    PasswordField(4.1f, 5.6f, "Password :", Fields::password);
    BottomRow({{"Back", BackButton},
               {"Forgot Password", Opens("ResetPassword"), Styles::partsButton, 13},
               {"Sign In", SignInButton}});
}

void LoginOrCreateAccount::BuildPage() {
    Frame("Account Information");
    AddSignInServices();
    FormField(4.6f, 4.6f, "Username :", Fields::username, 20);
    PasswordField(4.6f, 5.1f, "Password :", Fields::password);
    BottomRow({{"Play As Guest", Opens("PlayAsGuest")},
               {"Create New Account", Opens("CreateAccount")},
               {"Sign In", SignInButton}});
}

void CreateAccount::BuildPage() {
    Frame("Create New Account...");
    AddSignInServices();
    FormField(4.6f, 4.1f, "Email :", Fields::email, 35);
    FormField(4.6f, 4.6f, "Username :", Fields::username, 20);
    PasswordField(4.6f, 5.1f, "Password :", Fields::password);
    PasswordField(4.6f, 5.6f, "Confirm Password :", Fields::confirmPassword);
    // The service buttons work without the form, as only "Create Account" reads the four fields.
    BottomRow({{"Back", BackButton}, {"Create Account", CreateAccountButton}});
}

void ResetPassword::BuildPage() {
    NoteWhereThePlayerCameFrom();
    Frame("Reset Password...");
    FormField(4.1f, 4, "Email :", Fields::email, 50);
    BottomRow(
        {{"Back", [] { MenuDriver::ActivateSub(Memory::LoggedIn == 1 ? "ContactSupport" : "LoginScreen"); }},
         {"Send Reset Link", [] { Authenticator::ResetPassword(OnGUIDriver::ValueOf(Fields::email), ErrorLine); }}});
}

// Without Frame the skin has to be set here. The background takes the window's size in pixels, and
// the rebuild after a change of size makes it cover the new window. No button is added, so the
// page itself offers no way out.
void YouveBeenBanned::BuildPage() {
    OnGUIDriver::SetGUISkin(GUISkinNames::accountsMenu);
    OnGUIDriver::AddImageWithoutConversion(Screen::Width(), Screen::Height(), Styles::blackBackground);
    OnGUIDriver::AddCenterImageByPercent(75);
    CenteredText(MessagePlace, "Banned", 22);
}

}  // namespace kestrune
