/*
 * Declares pages that hold no state of their own and differ only in BuildPage, which the base
 * class calls on opening and after a change of the window's size; the overrides can therefore stay
 * private.
 */
#pragma once

#include "accounts/screens/AccountScreen.h"

// The screens through which a player gets logged in.
namespace kestrune {

class LoggedOut : public AccountScreen {
    void BuildPage() override;
};

class PlayAsGuest : public AccountScreen {
    void BuildPage() override;
};

class GuestWarning : public AccountScreen {
    void BuildPage() override;
};

class LoginScreen : public AccountScreen {
    void BuildPage() override;
};

class LoginOrCreateAccount : public AccountScreen {
    void BuildPage() override;
};

class CreateAccount : public AccountScreen {
    void BuildPage() override;
};

class ResetPassword : public AccountScreen {
    void BuildPage() override;
};

class YouveBeenBanned : public AccountScreen {
    void BuildPage() override;
};

}  // namespace kestrune
