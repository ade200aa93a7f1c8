#pragma once

#include <array>
#include <span>
#include <string>

#include "online/rooms/VehicleStatus.h"
#include "platform/rooms/NetStream.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// Where a car is and how it moves, in the world.
struct CarMotion {
    Vec3 position;
    Vec3 velocity;
    Vec3 linearAcceleration;
    Quat rotation;
    Vec3 angularVelocity;
};

/// One packet of a car's stream. Its status decides which of the other fields travel.
struct CarPacket {
    /// Seconds and miles per hour.
    enum Figure { Reaction, SixtyFoot, EighthTime, EighthSpeed, FinishTime, FinishSpeed, FigureCount };
    enum class Progress { Unstaged, Staging, Launched, PastSixtyFoot, PastEighth, Finished };

    /// Throws `BadPacket` for one that is short or mistyped. The room service lets only finite numbers through.
    static CarPacket Read(NetStream& stream);
    void Write(NetStream& stream) const;

    Progress RunProgress() const;
    /// Only the newest figures travel, and all of them after the finish.
    std::span<const Figure> FiguresCarried() const;

    VehicleStatus status;
    std::string name;
    std::array<float, FigureCount> figures{};
    std::array<std::string, 3> sign;  ///< after the finish: the scoreboard's time, speed and win texts
    NetValue timing;                  ///< before staging: the master's tree delay (float), the other's ping (int)
    CarMotion motion;
};

}  // namespace kestrune
