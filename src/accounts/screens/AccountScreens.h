#pragma once

#include "accounts/screens/AccountScreen.h"

// The screens on which a player sees and manages his account.
namespace kestrune {

class AccountsMain : public AccountScreen {
    void BuildPage() override;
};

class OtherAccountOptions : public AccountScreen {
    void BuildPage() override;
};

class DeleteAccountConfirmation : public AccountScreen {
    void BuildPage() override;
};

class ContactSupport : public AccountScreen {
    void BuildPage() override;
};

/// Asks whether to take this device away from the account that has it.
class AttachDeviceConfirm : public AccountScreen {
    void BuildPage() override;
};

/// A screen with the form for a new display name.
class DisplayNameScreen : public AccountScreen {
protected:
    static void NameForm(const std::string& currentName, const char* style);
    void ChangeName();
};

class ChangeDisplayName : public DisplayNameScreen {
    void BuildPage() override;
};

/// Shows a new account its random name.
class DefaultDisplayNameConfirmation : public DisplayNameScreen {
    void BuildPage() override;
};

}  // namespace kestrune
