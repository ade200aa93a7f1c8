#pragma once

#include <string>

#include "carbuild/ExtendedVehicleID.h"
#include "platform/rooms/wire/NetValue.h"

namespace kestrune {

/// Which car this is and whose: what a race car carries from its creation, in the order in which it travels.
struct CarData {
    static constexpr int PlayerCar = 0, ComputerCar = 1;

    std::string VehicleID;
    std::string PaintID;
    std::string UserName;
    int Class = 0;  ///< 0 none, 1 U/S, 2 N/X, 3 x275, 4 ODR, 5 N/T, 6 OPM, 7 IPM, 8 RvW
    std::string SideWindowSticker;
    std::string RearSticker;
    float DialIn = 0;  ///< seconds
    std::string PlateID = "000-000";
    int Horsepower = 250;
    int CompType = PlayerCar;
    ExtendedVehicleID VehicleExtendedID;
};

/// The current car, as `Memory` has it.
CarData CurrentCarData();

NetValues PackCarData(const CarData& car);

/// The values may come from another player: whatever is wrong with them is logged and replaced.
CarData UnpackCarData(const NetValues& values);

/// The body model that a car is made from.
std::string BodyModelPath(const CarData& car);

}  // namespace kestrune
