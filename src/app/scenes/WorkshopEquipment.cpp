/*
 * Fits out the menu scene's workshop. EquipWorkshop creates the garage and its sounds as new
 * objects, puts the orbit and its control on the main camera, and adds the effect components to
 * objects that it finds by name below the workshop. Those names have to match the scene's
 * spelling, odd ones included.
 */
#include "app/scenes/WorkshopEquipment.h"

#include "content/places/Places.h"
#include "garage/Garage.h"
#include "garage/TBOrbit.h"
#include "garage/scene/Effects.h"
#include "garage/scene/GarageCameraControl.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace kestrune {
namespace {

void EquipCamera(Object& camera, const Object& workshop) {
    TBOrbit& orbit = camera.Add<TBOrbit>();
    orbit.target = workshop.FindBelow("OrbitTarget");
    orbit.target2 = workshop.FindBelow("GraphicsTarget");
    // On a squarer screen the car must still fit between the panels.
    const float squareness = 16.f * static_cast<float>(Screen::Height()) / (9.f * static_cast<float>(Screen::Width()));
    // At 16:9 the ratio is 1; at 4:3 it is 16 * 3 / (9 * 4) = 1.33, which starts the camera a
    // third farther back. Wider screens give less than 1 and are held at 1.
    orbit.initialDistance = GarageOrbit::Distance * std::max(squareness, 1.f);
    orbit.minDistance = GarageOrbit::LeastDistance;
    orbit.maxDistance = GarageOrbit::GreatestDistance;
    orbit.minPitch = GarageOrbit::LeastPitch;
    orbit.maxPitch = GarageOrbit::GreatestPitch;
    orbit.yawSensitivity = 20;
    orbit.pitchSensitivity = 10;
    orbit.pinchZoomSensitivity = 1.5f;
    camera.Add<GarageCameraControl>();
}

}  // namespace

void EquipWorkshop(Object& workshop) {
    Object::Create("Garage").Add<Garage>().Spawn = workshop.FindBelow("Spawn");
    Object::Create("GarageSounds").Add<GarageSounds>();
    EquipCamera(Camera::Main()->Owner(), workshop);
    workshop.FindBelow("GarageLight")->Add<GarageLight>();
    workshop.FindBelow("WeldingLights")->Add<WeldingLights>();
    workshop.FindBelow("Sirens")->Add<Sirens>();
    workshop.FindBelow("FlashingLights")->Add<FlashingLights>();
    workshop.FindBelow("SpinnigLightControler")->Add<SpinnigLightControler>();
}

}  // namespace kestrune
