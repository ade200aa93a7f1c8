#include "accounts/GameSettings.h"
#include "accounts/OnGUIDriver.h"
#include "accounts/screens/AccountScreens.h"
#include "accounts/screens/LoginScreens.h"
#include "accounts/screens/NameMenu.h"
#include "accounts/settings/GraphicsTools.h"
#include "accounts/settings/SettingsPage.h"
#include "app/scenes/GameScenes.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"

namespace kestrune {
namespace {

/// They wake and start in this order.
void AddServices() {
    // Needed by Memory and Header as they start.
    Object::Create("OnGUIDriver").Add<OnGUIDriver>();
    Object::Create("MaxFPS").Add<MaxFPS>();
    Object::Create("GameSettings").Add<GameSettings>();

    // The shared state and the frame of the menus.

    // In any order.
}

// Each screen is a component named as the screen, off until `MenuDriver` switches it on.

void AddMainScreens([[maybe_unused]] Object& holder) {
    // Racing

    // Garage
}

void AddSubScreens(Object& holder) {
    // Racing

    // Engine

    // Chassis

    // Tuning

    // Body

    // Accounts
    holder.AddDisabled<NameMenu>();
    holder.AddDisabled<SettingsPage>();
    holder.AddDisabled<AccountsMain>();
    holder.AddDisabled<OtherAccountOptions>();
    holder.AddDisabled<DeleteAccountConfirmation>();
    holder.AddDisabled<ChangeDisplayName>();
    holder.AddDisabled<DefaultDisplayNameConfirmation>();
    holder.AddDisabled<AttachDeviceConfirm>();
    holder.AddDisabled<ContactSupport>();
    holder.AddDisabled<LoggedOut>();
    holder.AddDisabled<PlayAsGuest>();
    holder.AddDisabled<GuestWarning>();
    holder.AddDisabled<LoginScreen>();
    holder.AddDisabled<LoginOrCreateAccount>();
    holder.AddDisabled<CreateAccount>();
    holder.AddDisabled<ResetPassword>();
    holder.AddDisabled<YouveBeenBanned>();
}

void AddHelpers([[maybe_unused]] Object& holder) {
    // Switched on beside a screen.
}

void BuildMenuScene() {
    Instantiate("Places/_Garage");
    AddServices();
    AddMainScreens(Object::Create("MainMenus"));
    AddSubScreens(Object::Create("SubMenus"));
    AddHelpers(Object::Create("HelperScripts"));
}

}  // namespace

void RegisterMenuScenes() {
    Scenes::Register(FirstScene, [] { Scenes::Load("_Garage"); });
    Scenes::Register("_Garage", BuildMenuScene);
}

}  // namespace kestrune
