#pragma once

#include "platform/rooms/wire/Room.h"
#include "platform/scene/Object.h"

namespace kestrune {

/// Sits on the root of every networked object, from before its other components wake.
class NetView : public Component {
public:
    NetView(ViewId id, bool isMine, NetValues data) : id_(id), isMine_(isMine), data_(std::move(data)) {}

    ViewId Id() const { return id_; }
    bool IsMine() const { return isMine_; }
    /// What its creator attached. From a peer, neither the count nor the types can be trusted.
    const NetValues& Data() const { return data_; }

private:
    ViewId id_;
    bool isMine_;
    NetValues data_;
};

/// Makes the model at `path` here at once, and on the device of every other member, late joiners too. It lasts until
/// this player leaves the room. Empty outside a room.
Handle<Object> InstantiateNetworked(const std::string& path, Vec3 position, Quat rotation, NetValues data);

}  // namespace kestrune
