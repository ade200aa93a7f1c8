#pragma once

#include "platform/rooms/wire/Room.h"

namespace kestrune {

enum class DisconnectCause { Unreachable = 1, LinkLost = 2, TicketExpired = 32753 };

std::string_view NameOf(DisconnectCause cause);

/// A component that also derives from this hears the room service, enabled or not, between frames.
class RoomListener {
public:
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnRoomServiceCreateRoomFailed() {}
    virtual void OnRoomServiceJoinRoomFailed() {}
    virtual void OnLeftRoom() {}

    virtual void OnRoomServicePlayerConnected(const RoomPlayer& /*player*/) {}
    virtual void OnRoomServicePlayerDisconnected(const RoomPlayer& /*player*/) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& /*master*/) {}
    /// Holds only the keys whose value changed. The writer hears it too.
    virtual void OnRoomPropertiesChanged(const RoomProperties& /*changed*/) {}
    /// A networked object was created, by this player or another.
    virtual void OnRoomServiceInstantiate(const RoomPlayer& /*sender*/) {}
    virtual void OnRemoteCall(std::string_view /*method*/, const RoomPlayer& /*sender*/) {}

    /// A connect came to nothing. "Disconnected" follows.
    virtual void OnFailedToConnectToRoomService(DisconnectCause /*cause*/) {}
    /// A working link broke. "Left" follows if the player was in a room, then "disconnected".
    virtual void OnConnectionFail(DisconnectCause /*cause*/) {}
    virtual void OnDisconnectedFromRoomService() {}

protected:
    ~RoomListener() = default;
};

}  // namespace kestrune
