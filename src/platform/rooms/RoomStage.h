#pragma once

#include <functional>

#include "platform/rooms/NetStream.h"
#include "platform/rooms/RoomListener.h"
#include "platform/rooms/wire/Messages.h"

namespace kestrune {

/// What a room client acts on: the running world in the game, a script in tests.
class RoomStage {
public:
    virtual ~RoomStage() = default;

    virtual void Notify(const std::function<void(RoomListener&)>& notification) = 0;

    virtual void LoadScene(const std::string& scene) = 0;
    /// The scene of the last `LoadScene` has arrived and all its components have started. Asked once a frame.
    virtual bool HasSceneStarted() = 0;

    /// Answers false when there is no such resource.
    virtual bool CreateObject(const RoomWire::Spawn& spawn, bool isMine) = 0;
    virtual void DestroyObject(ViewId view) = 0;
    /// Hands the stream to the object's observers, if it still exists.
    virtual void Serialize(ViewId view, NetStream& stream) = 0;
};

}  // namespace kestrune
