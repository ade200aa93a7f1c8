#pragma once

#include "platform/scene/Math.h"

namespace kestrune {

/// One recorded frame of one car.
struct VehicleReplay {
    bool throttle = false;
    bool brake = false;
    bool transbrake = false;
    bool lostTraction = false;
    bool reverse = false;
    bool deployedChute = false;
    bool purge = false;
    bool prestage = false;
    bool stage = false;
    bool lightBars = false;
    int gear = 0;
    int lightIndex = 0;  ///< the lane's tree phase
    float steeringInput = 0;
    float forwardSpeed = 0;
    Vec3 position;  ///< in the world
    Vec3 rotation;  ///< Euler angles in the world, in degrees
};

}  // namespace kestrune
