/*
 * Draws the switch for a car's light bars, and applies a press to every bar found below the car
 * object, keeping the lit state in Memory.
 */
#include "core/Memory.h"
#include "garage/Garage.h"
#include "garage/LightBarController.h"
#include "mainmenu/MainMenu.h"
#include "platform/scene/World.h"
#include "shop/Layout.h"

namespace kestrune {

void MainMenu::DisplayCustomLightsButton(Gui& gui) {
    Memory::hasCustomLightsInstalled = Memory::HasCustomLights();
    if (!Memory::hasCustomLightsInstalled) return;

    bool& lit = Memory::SpecialtyLightStatus;
    Rect place = Shop::AtLeft(0.225f, 0.1f, 0, 0.05f);
    place.width = 0.3f * ScreenSize().y;
    const Handle<Object> car = World::Find(Garage::CarName);
    // The button is tested first so that it is drawn even without a car; a press then changes
    // nothing.
    if (!gui.Button(place, lit ? "PoliceLightsOn" : "PoliceLightsOff") || !car) return;
    lit = !lit;
    for (const Handle<LightBarController>& bar : car->GetAllBelow<LightBarController>())
        lit ? bar->EnableLights() : bar->DisableLights();
}

}  // namespace kestrune
