#pragma once

#include "platform/rooms/RoomListener.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// The timing system's ear in the room. It agrees one start time for the trees, in the room property "st", and
/// notices the opponent coming and going.
class SyncTree : public Component, public RoomListener {
public:
    /// This device, as the room's master, has written the start time of this run.
    static inline bool startTimer = false;
    /// Room time at which the trees start; 0 for none.
    static inline double startTime = 0;
    /// The first start time of this run, which every device in the room has seen.
    static inline double firstStartTime = 0;

    /// On the master, fixes the start a random moment after `clock`, once a run.
    static void StartTree(double clock);
    static void Reset();

    void OnRoomPropertiesChanged(const RoomProperties& changed) override;
    void OnRoomServicePlayerConnected(const RoomPlayer& player) override;
    void OnRoomServicePlayerDisconnected(const RoomPlayer& player) override;
};

}  // namespace kestrune
