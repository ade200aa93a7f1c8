#pragma once

#include <deque>

#include "platform/rooms/wire/Messages.h"

namespace kestrune {

/// A client's copy of the room that it is in.
class Membership {
public:
    explicit Membership(RoomWire::Entered entered);

    /// The room as the server has it, with this player's writes that are still on their way.
    const Room& State() const { return room_; }
    PlayerId LocalId() const { return localId_; }
    PlayerId MasterId() const { return players_.empty() ? 0 : players_.front().id; }
    const RoomPlayer* Find(PlayerId id) const;

    void Add(RoomPlayer player);
    void Remove(PlayerId id);

    /// Applies an own write and returns what of it has to be sent.
    RoomChange Write(const RoomChange& change);
    void Confirm(const RoomWire::RoomChanged& changed);

    ViewId NextView() { return localId_ * ViewsPerPlayer + ++viewsMade_ % ViewsPerPlayer; }

    /// The room's objects, each with the send time of its newest packet.
    std::map<ViewId, double> objects;
    /// The objects that the room held on entry, and that have not been delivered yet.
    std::size_t heldObjects = 0;

private:
    void Refresh();

    PlayerId localId_;
    std::vector<RoomPlayer> players_;  ///< longest-present first
    Room confirmed_;
    std::deque<RoomChange> unconfirmed_;
    Room room_;
    int viewsMade_ = 0;
};

}  // namespace kestrune
