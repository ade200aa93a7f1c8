#include "app/scenes/GameScenes.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"

namespace kestrune {
namespace {

/// They wake and start in this order.
void AddServices() {
    // Needed by Memory and Header as they start.

    // The shared state and the frame of the menus.

    // In any order.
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
