/*
 * Assembles a car from its data in a fixed order: the data is taken in and repaired, camera and
 * controls are switched, the setup and engine figures are derived, and then the parts are fitted,
 * painted and inspected. Later steps read the `VehicleID` that the earlier ones leave behind.
 */
#include "carbuild/Dyno.h"
#include "garage/LightBarController.h"
#include "platform/base/Format.h"
#include "platform/rooms/NetView.h"
#include "race/scene/CarCamera.h"
#include "race/scene/Dashboard.h"
#include "race/scene/DriverInput.h"
#include "vehicle/CenterOfMass.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

void TakeCarData(Vehicle& car) {
    const Handle<NetView> view = car.Owner().Get<NetView>();
    // The cast limits the assignment to the `CarData` group, so the car's other state survives a
    // rebuild.
    static_cast<CarData&>(car) = view ? UnpackCarData(view->Data()) : CurrentCarData();
    car.VehicleID = Build::Repaired(car.VehicleID);
    if (view && !car.isMine && !Memory::Replay) {
        Memory::CompetitorVehicleID = car.VehicleID;
        Memory::CompetitorVehicleExtendedID = car.VehicleExtendedID;
        Memory::CompetitorPaintID = car.PaintID;
    }
}

void SwitchControls(Vehicle& car) {
    // A replay still gets the camera, but neither the driver's input nor the dashboard.
    const bool followed = !InGarage() && !car.IsComputer() && (car.isMine || Memory::Replay);
    car.carCamera->SetEnabled(followed);
    car.driverInput->SetEnabled(followed && !Memory::Replay);
    car.dashBoard->SetEnabled(followed && !Memory::Replay);
}

}  // namespace

void Vehicle::BuildCar() {
    TakeCarData(*this);
    SwitchControls(*this);
    // Must come first, since the offset, the setup and the dyno all read this id.
    VehicleID = WithCenterOfGravitySet(VehicleID);
    centerOfMass->centerOfMassOffset = CenterOfGravityOffset(VehicleID);
    ReadSetup(VehicleID);
    Gear = Neutral;
    Dyno();

    InstallHood();
    InstallWing();
    InstallWheels();
    InstallAccessories();
    ProcessRealRacerStickers(*this);
    InstallEquipment(*this);
    InstallPlate();
    InstallHeadLights();
    Repaint(*this);
    InspectAndLetter(*this);
    lightBars = Owner().GetAllBelow<LightBarController>();
}

void Vehicle::Dyno() {
    const DynoFigures engine = DynoOfBuild(VehicleID);
    // An engine of 1000 with a weight factor of 1.1 and a tune of 1.05 gives 1155; the rpm depends
    // on the fuel factor alone.
    hpnew = RoundToInt(engine.horsepower * Weight * Tune);
    tqnew = RoundToInt(engine.torque * Weight * Tune);
    rpmnew = RoundToInt(engine.rpm * Fuel);
}

}  // namespace kestrune
