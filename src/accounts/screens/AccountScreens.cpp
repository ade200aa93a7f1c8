/*
 * Builds the pages on which an account is shown, renamed, linked to the device or deleted, along
 * with the actions behind their buttons. A page copies its values from Memory while it is built,
 * so a later change shows only after a rebuild. Buttons open another page by its name or call
 * Authenticator or Backend, whose answers arrive through callbacks. Logging out and deleting both
 * end in LeaveAccount, which clears the local data before it moves to the next page.
 */
#include "accounts/screens/AccountScreens.h"

#include "accounts/Authenticator.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/device/Device.h"

namespace kestrune {
namespace {

namespace Styles = AccountCustomStyles;

// Pads to five decimals, so version 1.2 reads "1.20000" on the page and in the support mail alike.
std::string GetGameVersion() { return Format(Memory::gameVersion, "0.00000"); }

void AddAccountInfo() {
    struct Line {
        const char* label;
        std::string value;
        float valueWidth;  ///< tenths of the screen
    };
    const Line lines[] = {{"Display Name :  ", Memory::sDisplayName, 2.5f},
                          {"Game Version :  ", GetGameVersion(), 2.5f},
                          {"Player ID :  ", Memory::Backend_UID, 3}};
    // The rows come out at 3.75, 4.25 and 4.75. Labels end at 4.7, which is 2.2 plus their width
    // of 2.5, and the values begin right there.
    for (float y = 3.75f; const auto& [label, value, valueWidth] : lines) {
        OnGUIDriver::AddCustomTextWithShadow({2.2f, y, 2.5f, 0.5f}, label, Styles::subTextRight, 18);
        OnGUIDriver::AddCustomTextWithShadow({4.7f, y, valueWidth, 0.5f}, value, Styles::subTextLeft, 18);
        y += 0.5f;
    }
}

void LeaveAccount(const char* nextScreen) {
    Authenticator::ClearLocalPlayerData();
    // The answer to a deletion can arrive when there are no sub menus to switch. The local data is
    // cleared all the same, and only the change of page is left out.
    if (MenuDriver::subMenus) MenuDriver::ActivateSub(nextScreen);
}

// The local data goes only once the backend has confirmed the removal. After an error the player
// stays logged in on this page and sees the message.
void DeleteAccountButton() {
    const bool sent = Backend::CallFunction(
        "removeAccount", nullptr, [](const Json&) { LeaveAccount("PlayAsGuest"); },
        Authenticator::ShowMessageWith(OnGUIDriver::DisplayErrorMessage), Backend::RecordCall::AsEvent);
    // A call that was not sent is reported here, from the return value, rather than through the
    // error callback.
    if (!sent) OnGUIDriver::DisplayErrorMessage(Tr(Authenticator::NoConnectionText));
}

void SendSupportEmail() {
    // The spaces in the subject are written as %20 because they are part of a link. The player ID
    // and the version go in so that the mail can be matched to an account.
    Device::OpenUrl(fmt::format("mailto:{}?subject=ID:%20{}%20Version:%20{}", Settings::SupportAddress(),
                                Memory::Backend_UID, GetGameVersion()));
    MenuDriver::ActivateOther("Main");
}

}  // namespace

void AccountsMain::BuildPage() {
    Frame("Account Information");
    BottomRow({{"Log Out", [] { LeaveAccount("LoggedOut"); }},
               Memory::SignedUp == 1 ? Choice{"Change Name", Opens("ChangeDisplayName")}
                                     : Choice{"New Account", Opens("CreateAccount")},
               {"Contact Support", Opens("ContactSupport")}});
    CloseButtons(GoHome);
    OnGUIDriver::AddCustomText({2.2f, 2.75f, 2.5f, 0.5f}, "Other Account Options", Styles::subTextLeft, 10);
    // The caption above is plain text and takes no clicks, so an invisible button lies over it,
    // starting at the same corner.
    OnGUIDriver::CreateButton({2.2f, 2.75f, 1.5f, 0.5f}, "", Opens("OtherAccountOptions"), "BlankButton");
    AddAccountInfo();
}

void OtherAccountOptions::BuildPage() {
    Frame("Other Account Options");
    // The empty choice in the middle keeps the row at three places, so "Delete Account" stays at
    // the far right, well away from "Back".
    BottomRow({{"Back", Opens("AccountsMain")},
               {},
               {"Delete Account", Opens("DeleteAccountConfirmation"), Styles::partsButtonRed}});
    CloseButtons(Opens("AccountsMain"));
    AddAccountInfo();
}

void DeleteAccountConfirmation::BuildPage() {
    Frame("Delete Account Confirmation");
    BottomRow({{"Back", Opens("AccountsMain")}, {}, {"Delete Account", DeleteAccountButton, Styles::partsButtonRed}});
    CloseButtons(Opens("AccountsMain"));
    CenteredText({2.2f, 3.75f, 5.5f, 0.5f}, "You are about to delete this account.", 18);
    CenteredText({2.2f, 4.25f, 5.5f, 0.5f}, "Once deleted it can NEVER be recovered.", 18);
    CenteredText({2.2f, 4.75f, 5.5f, 0.5f}, "Continuing will remove all data from our servers.", 18);
}

void ContactSupport::BuildPage() {
    Frame("Contact Support...");
    CloseButtons(GoHome);
    CenteredText({2.25f, 3.25f, 5.5f, 4}, "Thank you for playing Vivudevo 2.", 16);
    // The hints start at 4.1, 4.75 and 5.4, which keeps the last one above the button row at 6.45.
    for (float y = 4.1f; const char* hint : {"- Passwords can be reset via the button below.",
                                             "- For purchases issues, a receipt may be required.",
                                             "- Emails are responded to daily including weekends."}) {
        OnGUIDriver::AddCustomTextWithShadow({2.25f, y, 5.5f, 4}, hint, Styles::subTextLeft, 16);
        y += 0.65f;
    }
    BottomRow({{"Back", Opens("AccountsMain")},
               {"Send Email", SendSupportEmail},
               {"Reset Password", Opens("ResetPassword")}});
}

void AttachDeviceConfirm::BuildPage() {
    Frame("Attach Device", 25);
    CenteredText({2.5f, 4, 5, 0.5f}, "connectDeviceQuestion", 22);
    CenteredText({2.5f, 5.5f, 5, 0.5f}, "connectDeviceWarning", 15);
    // The page is left as soon as the request has been made, and no callback is passed, so this
    // screen shows no result.
    const auto attach = [] {
        Authenticator::ForceLinkDeviceIdToAccount();
        GoHome();
    };
    BottomRow({{"No", GoHome}, {"Yes", attach}});
}

void DisplayNameScreen::NameForm(const std::string& currentName, const char* style) {
    FormLabel(4.25f, 4, "Current Name :");
    OnGUIDriver::AddCustomTextWithShadow({4.35f, 4, 3, 0.5f}, currentName, style, 18);
    FormField(4.35f, 4.5f, "New Name :", TextFieldNames::displayName, 25);
}

void DisplayNameScreen::ChangeName() {
    const auto showNewName = WhileAlive([this] {
        // The answer may come after the player has moved on. Rebuild clears the shared layer, so
        // without this check it would wipe the page of another screen. It calls the BuildPage of
        // the actual class, which lets both name screens use this method.
        if (Memory::GameScreen == ClassName()) Rebuild();
    });
    Authenticator::UpdateDisplayName(OnGUIDriver::ValueOf(TextFieldNames::displayName), showNewName,
                                     OnGUIDriver::DisplayErrorMessage);
}

void ChangeDisplayName::BuildPage() {
    Frame("Change Display Name...");
    CloseButtons(GoHome);
    BottomRow({{"Back", Opens("AccountsMain")}, {"Confirm", [this] { ChangeName(); }}});
    NameForm(Memory::sDisplayName, Styles::subTextCenter);
}

void DefaultDisplayNameConfirmation::BuildPage() {
    Frame("Account Information");
    // The page has no close button, so "Done" is the one way it offers to leave, and leaving that
    // way also requests the device link.
    const auto completeSetUp = [] {
        Authenticator::LinkDeviceIdToAccount(false);
        GoHome();
    };
    BottomRow({{"Done", completeSetUp}, {"Change Display Name", [this] { ChangeName(); }}});
    NameForm(Memory::UserName, Styles::subTextLeft);
}

}  // namespace kestrune
