#pragma once

#include <cstdint>

#include "core/Lane.h"

namespace kestrune {

/// The head of each car state packet: the driver's inputs and how far the run has come. It travels as one word.
struct VehicleStatus {
    static VehicleStatus FromStatus(std::int32_t word);
    /// A gear or a dial-in that does not fit is clamped.
    std::int32_t Status() const;

    bool Throttle = false, Brake = false, Purge = false, Reverse = false, DeployChute = false;
    bool LostTraction = false, BlownEngine = false;
    bool PreStage = false, Stage = false;
    bool HasReaction = false, HasSixtyFoot = false, HasEighth = false, HasFinished = false;
    bool WillSendName = false;
    kestrune::Lane Lane = kestrune::Lane::None;
    int Gear = 0;      ///< -1 to 6
    float DialIn = 0;  ///< seconds, 0 to 20.47
    bool CarLightsOn = false;

    bool operator==(const VehicleStatus&) const = default;
};

}  // namespace kestrune
