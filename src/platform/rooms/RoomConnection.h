#pragma once

#include "platform/rooms/Link.h"
#include "platform/rooms/SharedClock.h"

namespace kestrune {

/// A link with what runs on it whatever the game does: the shared clock and the lobby list.
class RoomConnection {
public:
    RoomConnection(std::unique_ptr<Link> link, const RoomWire::Hello& hello);

    void Send(const RoomWire::Request& request);
    /// Advances the clock and the lobby list, and returns all other notices that came in.
    std::vector<RoomWire::Notice> Poll();

    bool IsDown() const { return link_->IsDown(); }
    const SharedClock& Clock() const { return clock_; }
    const std::vector<Room>& RoomList() const { return rooms_; }

private:
    void UpdateList(RoomWire::LobbyUpdate update);

    std::unique_ptr<Link> link_;
    SharedClock clock_;
    std::vector<Room> rooms_;
};

}  // namespace kestrune
