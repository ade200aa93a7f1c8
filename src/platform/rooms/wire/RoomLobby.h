#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/rooms/wire/HostedRoom.h"

namespace kestrune {

/// The rooms of one application version, and the clients that watch their list.
class RoomLobby {
public:
    HostedRoom* Find(const std::string& name);
    HostedRoom& Create(const std::string& name, const RoomOptions& options);
    /// Notes that the room may look different in the list now. An empty room vanishes.
    void Touch(HostedRoom& room);

    /// Sends the whole list now, and its changes from then on.
    void Watch(RoomCore::Peer& peer);
    void Unwatch(RoomCore::Peer& peer) { watchers_.erase(&peer); }
    void Publish();

    bool IsDeserted() const { return rooms_.empty() && watchers_.empty(); }

private:
    std::unordered_map<std::string, HostedRoom> rooms_;
    std::unordered_set<RoomCore::Peer*> watchers_;
    std::map<std::uint64_t, Room> published_;       ///< the list as watchers have it, by serial
    std::map<std::uint64_t, std::string> touched_;  ///< room names by serial
    std::uint64_t lastSerial_ = 0;
};

}  // namespace kestrune
