/*
 * Decides by tag and part name which components a vehicle model receives. RegisterCarEquipment
 * hands Equip to EquipModels for the models under Vehicles/, and Equip passes whole player cars on
 * to EquipCar.
 */
#include "app/CarEquipment.h"

#include "garage/Butterflies.h"
#include "garage/LightBarController.h"
#include "online/rooms/ThirdPersonNetwork.h"
#include "platform/render/SkidMarker.h"
#include "platform/scene/Model.h"
#include "race/scene/CarCamera.h"
#include "race/scene/CarSelfRighting.h"
#include "race/scene/ChuteAnimation.h"
#include "race/scene/Dashboard.h"
#include "race/scene/DriverInput.h"
#include "race/scene/PrecisionTimingSystem.h"
#include "shop/paint/PaintCar.h"
#include "vehicle/CenterOfMass.h"
#include "vehicle/Chassis.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

/// `Vehicle` starts first: it builds the car, and switches the camera and the controls on for the player's. The keys
/// go after the fingers, to which they add.
void EquipCar(Object& car) {
    Chassis::Equip(car);
    // The result is used without a test, so a model tagged PlayerVehicle must have both of these
    // wheels.
    for (const char* wheel : {"RearLeft", "RearRight"}) car.FindBelow(wheel)->Add<SkidMarker>();
    car.Add<Vehicle>();
    car.Add<PaintCar>();
    car.Add<CenterOfMass>();
    car.Add<CarSelfRighting>();
    car.Add<ThirdPersonNetwork>();
    car.AddDisabled<DriverInput>();
    car.Add<PrecisionTimingSystem>();
    car.AddDisabled<Dashboard>();
    CarCamera& camera = car.AddDisabled<CarCamera>();
    camera.target = car.FindBelow("CameraTarget");
    camera.DriverSeatCamera = car.FindBelow("DriverSeatCamera");
}

// The tests are independent of each other: a car body can also carry a chute, and a separate part
// gets its chute or lights without being a car.
void Equip(Object& model, std::string_view /*path*/) {
    if (model.tag == "PlayerVehicle") EquipCar(model);
    if (model.FindBelow("CordAnchor")) {
        model.Add<ChuteAnimation>();
        model.Add<ChuteSingle>();
    }
    model.Walk([](Object& part) {
        if (part.name == "Butterflies") part.Add<Butterflies>();
        if (part.name == "LightBar") part.Add<LightBarController>();
    });
}

}  // namespace

// Must run before the first vehicle model is made, which is why Game calls it ahead of loading a
// scene.
void RegisterCarEquipment() { EquipModels("Vehicles/", Equip); }

}  // namespace kestrune
