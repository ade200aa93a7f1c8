#pragma once

#include <optional>

#include "platform/rooms/RoomListener.h"
#include "platform/scene/World.h"

namespace kestrune {

/// Keeps the room service connected for the life of the game, saves the garage when the game is put in the background,
/// and catches up when it comes back.
class GameInBackground : public Component, public RoomListener, public ApplicationListener {
public:
    static inline Handle<GameInBackground> instance;

    /// With the game's application version.
    static void ConnectToRoomService(std::optional<int> region = std::nullopt);

    void OnFocusChanged(bool focused) override { OnPauseChanged(!focused); }
    void OnPauseChanged(bool paused) override;

    void OnDisconnectedFromRoomService() override;
    void OnConnectionFail(DisconnectCause cause) override;
    void OnFailedToConnectToRoomService(DisconnectCause cause) override;

    // Every way out of a race ends in one of these.
    void OnLeftRoom() override;
    void OnRoomServiceCreateRoomFailed() override { OnLeftRoom(); }
    void OnRoomServiceJoinRoomFailed() override { OnLeftRoom(); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void FollowPause();
    void CountDownToReconnect();

    std::optional<float> reconnectIn_;  ///< seconds in the menu scene
    bool isPaused_ = false;
    bool resumePending_ = false;  ///< the pause has been saved, and its end is still to be handled
};

}  // namespace kestrune
