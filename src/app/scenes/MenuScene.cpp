/*
 * Assembles the menu scene from the workshop model, holder objects full of screens, and the
 * service objects that run the menus. `BuildMenuScene` sets the order: the workshop comes first
 * because later steps search it, then the screens and helpers, which start disabled, then the
 * services, and last the workshop's equipment. `RegisterMenuScenes` only hands over the builders,
 * together with the intro scene, the two overlay models and the music component, so nothing is
 * built until a scene or model is asked for.
 */
#include "accounts/GameSettings.h"
#include "accounts/OnGUIDriver.h"
#include "accounts/screens/AccountScreens.h"
#include "accounts/screens/LoginScreens.h"
#include "accounts/screens/NameMenu.h"
#include "accounts/settings/GraphicsTools.h"
#include "accounts/settings/SettingsPage.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/WorkshopEquipment.h"
#include "carbuild/Dyno.h"
#include "core/Intro.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/MenuMusic.h"
#include "core/MenuResetButton.h"
#include "core/Overlays.h"
#include "core/SceneNames.h"
#include "garage/FullScreenView.h"
#include "garage/hubs/Hubs.h"
#include "garage/pages/GarageMyCar.h"
#include "garage/pages/GarageMyCars.h"
#include "header/Header.h"
#include "mainmenu/MainMenu.h"
#include "online/lobbies/Lobbies.h"
#include "online/lobbies/RaceSpectator.h"
#include "online/rooms/GameInBackground.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "race/modes/ImageDisplayXYHorizontal.h"
#include "race/modes/RaceCareer.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePractice.h"
#include "race/timing/TimeTicket.h"
#include "shop/body/PaintBody.h"
#include "shop/body/PaintHood.h"
#include "shop/body/PaintWeight.h"
#include "shop/body/PaintWing.h"
#include "shop/boost/EngineBoost.h"
#include "shop/boost/EngineCrate.h"
#include "shop/chassis/ChassisBrakes.h"
#include "shop/chassis/ChassisPages.h"
#include "shop/chassis/ChassisTires.h"
#include "shop/chassis/ChassisTrans.h"
#include "shop/chassis/DragDropSystem.h"
#include "shop/engine/EnginePages.h"
#include "shop/paint/ColorPicker.h"
#include "shop/paint/CustomPaintOffer.h"
#include "shop/paint/PaintGraphics.h"
#include "shop/paint/PaintSprayBody.h"
#include "shop/paint/WindowSticker.h"
#include "shop/tuning/TunePages.h"
#include "shop/tuning/TuneTune.h"
#include "store/AdsManagerV2.h"
#include "store/GoldMenu.h"
#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

/// They wake and start in this order.
void AddServices(Object& workshop) {
    // Needed by Memory and Header as they start.
    Object::Create("OnGUIDriver").Add<OnGUIDriver>();
    Object::Create("MaxFPS").Add<MaxFPS>();
    Object::Create("GameSettings").Add<GameSettings>();

    // The shared state and the frame of the menus.
    Object::Create("Memory").Add<Memory>();
    // The order of creation is the order of waking here, so a service that reads another one as it
    // starts has to be created below it.
    Object::Create("GameInBackground").Add<GameInBackground>();
    Object::Create("Header").Add<Header>();
    Object::Create("MenuDriver").Add<MenuDriver>();
    Object::Create("GoldMenu").Add<GoldMenu>();
    Object::Create("LangResolver").Add<LangResolver>();
    auto& mainMenu = Object::Create("MainMenu").Add<MainMenu>();
    // Both objects belong to the workshop model, which is why it is passed in. The lookup goes by
    // name, so a rename in that model has to be repeated here.
    mainMenu.ChassisSetupShow = workshop.FindBelow("ChassisSetupShow");
    mainMenu.ChassisSetupHide = workshop.FindBelow("ChassisSetupHide");

    // In any order.
    Object::Create("RaceModePager").Add<ImageDisplayXYHorizontal>();
    // Services in this group may be rearranged among themselves, but one that starts to depend on
    // its neighbour has to move up into the ordered part.
    Object::Create("ColorPicker").Add<ColorPicker>();
    Object::Create("FullScreenView").Add<FullScreenView>();
    Object::Create("MenuResetButton").Add<MenuResetButton>();
    Object::Create("update_loading").Add<update_loading>();
}

// Each screen is a component named as the screen, off until `MenuDriver` switches it on.

void AddMainScreens(Object& holder) {
    // Racing
    holder.AddDisabled<RaceMenu>();
    holder.AddDisabled<RaceSpectator>();

    // Garage
    holder.AddDisabled<GarageMyCar>();
    holder.AddDisabled<GarageMyCars>();
    holder.AddDisabled<EngineMenu1>();
    holder.AddDisabled<EngineMenu2>();
    holder.AddDisabled<ChassisMenu>();
    holder.AddDisabled<BodyMenu>();
    holder.AddDisabled<TuneMenu>();
}

// Puts the detail screens on one shared object, apart from the main screens. As a screen goes by
// its component's name, renaming one of these classes also changes the name under which the screen
// is switched on. A new screen needs `AddDisabled`, as plain `Add` would have it running from the
// moment the scene is built.
void AddSubScreens(Object& holder) {
    // Racing
    holder.AddDisabled<BracketRace>();
    holder.AddDisabled<RaceIndex>();
    holder.AddDisabled<RacePro>();
    holder.AddDisabled<RaceGrudge>();
    holder.AddDisabled<RacePractice>();
    holder.AddDisabled<RacePracticeBasic>();
    holder.AddDisabled<RaceCareer>();
    // The profile and the custom warzone race come from the tournaments code but are grouped with
    // the racing screens.
    holder.AddDisabled<Profile>();
    holder.AddDisabled<RaceCustomWarzone>();
    holder.AddDisabled<TimeTicket>();
    holder.AddDisabled<TimeTicketBasicGameScreen>();

    // Engine
    holder.AddDisabled<EngineBlock>();
    holder.AddDisabled<EngineHeads>();
    holder.AddDisabled<EngineIgnition>();
    holder.AddDisabled<EngineIntake>();
    holder.AddDisabled<EngineInternal>();
    holder.AddDisabled<EngineExhaust>();
    holder.AddDisabled<EngineBoost>();
    holder.AddDisabled<EngineCrate>();

    // Chassis
    holder.AddDisabled<ChassisCage>();
    holder.AddDisabled<ChassisSuspension>();
    holder.AddDisabled<ChassisBars>();
    holder.AddDisabled<ChassisBrakes>();
    holder.AddDisabled<ChassisTires>();
    holder.AddDisabled<ChassisTrans>();

    // Tuning
    holder.AddDisabled<TuneTiming>();
    holder.AddDisabled<TuneControl>();
    holder.AddDisabled<TuneFuel>();
    holder.AddDisabled<TuneShocks>();
    holder.AddDisabled<TuneGearing>();
    holder.AddDisabled<TuneTune>();

    // Paint
    holder.AddDisabled<PaintPurchasePaint>();
    holder.AddDisabled<PaintPurchaseGraphics>();
    holder.AddDisabled<PaintSprayBody>();
    holder.AddDisabled<PaintGraphics>();
    holder.AddDisabled<WindowSticker>();

    // Body
    holder.AddDisabled<PaintBody>();
    // The screens of this group start with Paint in their names yet deal with body parts, and
    // their headers are in the body folder of the shop, not the paint one.
    holder.AddDisabled<PaintWeight>();
    holder.AddDisabled<PaintHood>();
    holder.AddDisabled<PaintWing>();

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

// These are no screens of their own: they start disabled as well, but run together with a screen
// instead of taking its place.
void AddHelpers(Object& holder) {
    // Switched on beside a screen.
    holder.AddDisabled<Dyno>();
    holder.AddDisabled<DragDropSystem>();
    holder.AddDisabled<AdsManagerV2>();
}

/// An overlay is a model with nothing but the component that draws it.
template <class Overlay>
void RegisterOverlay(std::string path) {
    // The loader ignores the path it is given, because the overlay type already fixes what to
    // build. Each call makes a new model whose builder adds that one component to the root, so the
    // overlay can be instantiated by path like a model with geometry.
    Resources::Register<Model>(std::move(path), [](std::string_view) {
        return std::make_shared<Model>(Model{[](Object& root) { root.Add<Overlay>(); }});
    });
}

void BuildMenuScene() {
    // Instantiated before everything else, since `AddServices` looks up two of its objects and
    // `EquipWorkshop` works on the same instance.
    Object& workshop = *Instantiate("Places/_Garage");
    // The three holders differ in name and content only. Creating them before the services is what
    // keeps the message box in front.
    AddMainScreens(Object::Create("MainMenus"));
    AddSubScreens(Object::Create("SubMenus"));
    AddHelpers(Object::Create("HelperScripts"));
    // Last, so that the message box lies in front of a page at the same depth.
    AddServices(workshop);
    // Runs when the screens, helpers and services have all been created.
    EquipWorkshop(workshop);
}

}  // namespace

// Has to run before the first scene is opened, because that scene's name is registered here.
void RegisterMenuScenes() {
    Scenes::Register(FirstScene, [] { Object::Create("Intro").Add<Intro>(); });
    Scenes::Register(SceneName::Menu, BuildMenuScene);
    // The path differs from the component's name, and whoever shows an overlay has to use the
    // path.
    RegisterOverlay<UIImageSpinner>("LoadingOverlay");
    RegisterOverlay<InfoMessageHandler>("InfoMessageModal");
    // The component is the same for all the music models, so the path argument goes unused.
    EquipModels("Music/", [](Object& root, std::string_view) { root.Add<Music>(); });
}

}  // namespace kestrune
