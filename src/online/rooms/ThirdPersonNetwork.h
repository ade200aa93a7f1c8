#pragma once

#include "online/rooms/CarPacket.h"
#include "platform/scene/Component.h"

namespace kestrune {

class Vehicle;

/// On every car: streams the player's own to the room, and moves another player's by what arrives.
class ThirdPersonNetwork : public Component, public NetObserver {
public:
    /// Round trips to the room service in ms: the master's, and the other racer's.
    static inline int PingServer = 0, PingClient = 0;
    /// Seconds for which a staged car still sends its name, for somebody who has just come in.
    static inline float nameTransmissionCountdown = 0;

    void OnRoomServiceSerializeView(NetStream& stream) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void WriteStream(NetStream& stream);
    void ReadStream(NetStream& stream);
    void UpdateVehicleStatus(const VehicleStatus& status);
    void MarkRaceStarted(const CarPacket& packet);
    /// Counts the other racer's wager once, at the first packet that shows his reaction.
    void CheckForReaction(bool hasCrossedReaction);
    void MeasurePing();
    void CorrectVehiclePositionAndRotation();
    /// Tells the spectator's cameras where this car is.
    void UpdateSpectatorView();

    Handle<Vehicle> vehicle_;
    bool isRemote_ = false;
    float pingCounter_ = 0;  ///< seconds since the last measurement
    float fudgeFactor_ = 1.02f;
    CarMotion received_;
    double packetTime_ = 0;     ///< when that was sent, on the shared clock
    bool hasReaction_ = false;  ///< this car's wager has been counted
    bool customLightsOn_ = false;
    bool raceStarted_ = false;  ///< this component has marked the room
};

}  // namespace kestrune
