#pragma once

#include "platform/rooms/wire/RoomCore.h"

namespace kestrune {

/// One room inside the room core: its members, properties and objects, and who may do what to them.
class HostedRoom {
public:
    /// `serial` gives the room its place in the lobby list.
    HostedRoom(std::string name, const RoomOptions& options, std::uint64_t serial);

    static bool IsValid(const std::string& name, const RoomOptions& options);

    const Room& State() const { return room_; }
    std::uint64_t Serial() const { return serial_; }
    /// The room as the lobby shows it.
    Room Listing() const;
    bool Admits() const;

    PlayerId Add(RoomCore::Peer& peer, std::string playerName);
    void Remove(PlayerId player);

    /// Each answers false when the sender has piled up more than a game ever needs.
    bool Handle(PlayerId sender, RoomChange change);
    bool Handle(PlayerId sender, RoomWire::StoreScene store);
    bool Handle(PlayerId sender, RoomWire::Spawn spawn);
    bool Handle(PlayerId sender, RoomWire::Stream stream);
    bool Handle(PlayerId sender, RoomWire::Call call);

private:
    struct Member {
        RoomPlayer player;
        RoomCore::Peer* peer = nullptr;
        std::size_t keysAdded = 0;
        std::vector<RoomWire::Spawn> objects;
    };

    Member* Find(PlayerId player);
    bool IsMaster(PlayerId player) const { return members_.front().player.id == player; }
    void SendToOthers(PlayerId sender, const RoomWire::Notice& notice);

    Room room_;
    std::vector<std::string> listedKeys_;
    std::uint64_t serial_;
    std::string scene_;
    std::vector<Member> members_;  ///< longest-present first
    PlayerId lastPlayer_ = 0;
};

void Send(RoomCore::Peer& peer, const RoomWire::Notice& notice);

}  // namespace kestrune
