/*
 * Carries the shared paint state to the car model and, as far as it is owned, into the stored car.
 * An edit sets Memory::RepaintCar; OnFrame then composes State into the Vehicle, stores the owned
 * part and calls Paint, which decodes the Vehicle's string again and dresses the renderers. State
 * is static, so painting another car overwrites it, and OnFrame must know that it has the current
 * car before it saves.
 */
#include "shop/paint/PaintCar.h"

#include "garage/Garage.h"
#include "platform/scene/World.h"
#include "shop/paint/LayerTextures.h"
#include "shop/paint/PaintMaterials.h"
#include "vehicle/Previews.h"
#include "vehicle/Vehicle.h"
#include "vehicle/Whereabouts.h"

namespace kestrune {
namespace {

bool CheckPaint(const Vehicle& car) {
    const bool sound = IsSoundPaint(car.PaintID, car.VehicleExtendedID);
    if (!sound) Log::Warning("The paint \"{}\" is damaged and is not applied", car.PaintID);
    return sound;
}

/// Only then is the paint state that of the current car. Any other model would write a stranger's paint into it.
bool ShowsCurrentCar(const Vehicle& car) {
    const bool replaced =
        Memory::DestroyTheCar || Garage::DestroyTheCar || car.RebuildCar || World::IsDoomed(car.Owner());
    return InGarage() && !car.VehicleID.empty() && !replaced && Memory::CarIndex == Memory::CarIndexOld;
}

}  // namespace

void PaintCar::OnFrame() {
    if (!Memory::RepaintCar) return;
    Vehicle& car = *Owner().Get<Vehicle>();
    // Returns with the request still set, so that a later frame can serve it once the current car
    // is shown.
    if (!ShowsCurrentCar(car)) return;
    Memory::RepaintCar = false;
    // Tests the string that the car still carries, before State replaces it. Paint refuses a
    // damaged one without decoding it, so State would then hold some other paint.
    if (!CheckPaint(car)) return;

    // The model shows every edit; the current car takes only what it owns.
    car.PaintID = State.Compose();
    car.VehicleID = Memory::VehicleID;
    car.VehicleExtendedID = Memory::VehicleExtendedID;
    // Must follow the line above, which brings in the stored texture list; the model needs the
    // list with the textures being tried on.
    car.VehicleExtendedID.texturesID = State.TextureIDs();
    Memory::PaintID = GetOwnedPaintID();
    Memory::VehicleExtendedID.texturesID = GetOwnedTexturesID();
    Paint();
}

void PaintCar::Paint() {
    const Vehicle& car = *Owner().Get<Vehicle>();
    if (!CheckPaint(car)) return;
    PaintID = car.PaintID;
    VehicleExtendedID = car.VehicleExtendedID;
    State = Livery::ParsePaintID(PaintID, VehicleExtendedID);

    const int finish = car.Digit(Build::PaintFinish);
    if (finish != 0) LoadZeroedTextures(State);
    LoadLayerPictures(State, car.GetVehicleBodyId(), BlockPictures);
    ApplyPaint(Owner(), {.livery = State,
                         .pictures = BlockPictures,
                         .body = car.GetVehicleBodyId(),
                         .matte = IsMattePaint(finish),
                         .wheelBuild = GetLocalVehicleID()});
}

const std::string& PaintCar::GetLocalVehicleID() const {
    return Memory::GameScreen == "ChassisTires" ? ChassisPreview::VehicleID : Owner().Get<Vehicle>()->VehicleID;
}

}  // namespace kestrune
