#include "app/scenes/GameScenes.h"
#include "carbuild/Dyno.h"
#include "core/Intro.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/MenuMusic.h"
#include "core/MenuResetButton.h"
#include "core/Overlays.h"
#include "core/SceneNames.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

/// They wake and start in this order.
void AddServices() {
    // Needed by Memory and Header as they start.

    // The shared state and the frame of the menus.
    Object::Create("Memory").Add<Memory>();
    Object::Create("MenuDriver").Add<MenuDriver>();
    Object::Create("GoldMenu").Add<GoldMenu>();
    Object::Create("LangResolver").Add<LangResolver>();

    // In any order.
    Object::Create("MenuResetButton").Add<MenuResetButton>();
    Object::Create("update_loading").Add<update_loading>();
}

// Each screen is a component named as the screen, off until `MenuDriver` switches it on.

void AddMainScreens([[maybe_unused]] Object& holder) {
    // Racing

    // Garage
}

void AddSubScreens([[maybe_unused]] Object& holder) {
    // Racing

    // Engine

    // Chassis

    // Tuning

    // Body

    // Accounts
}

void AddHelpers(Object& holder) {
    // Switched on beside a screen.
    holder.AddDisabled<Dyno>();
}

/// An overlay is a model with nothing but the component that draws it.
template <class Overlay>
void RegisterOverlay(std::string path) {
    Resources::Register<Model>(std::move(path), [](std::string_view) {
        return std::make_shared<Model>(Model{[](Object& root) { root.Add<Overlay>(); }});
    });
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
    Scenes::Register(FirstScene, [] { Object::Create("Intro").Add<Intro>(); });
    Scenes::Register(SceneName::Menu, BuildMenuScene);
    RegisterOverlay<UIImageSpinner>("LoadingOverlay");
    RegisterOverlay<InfoMessageHandler>("InfoMessageModal");
    EquipModels("Music/", [](Object& root, std::string_view) { root.Add<Music>(); });
}

}  // namespace kestrune
