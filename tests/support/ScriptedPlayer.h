#pragma once

#include <string>
#include <utility>

#include "platform/rooms/Link.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomStage.h"

namespace kestrune {

/// A room client on a stage with no world behind it. It writes down what it hears, and in which scene.
class ScriptedPlayer : RoomStage, RoomListener {
public:
    ScriptedPlayer(Dialer dialer, std::function<double()> clock);

    /// One frame. A scene that is asked for arrives at its end and has started a frame later.
    void Step();
    /// What was heard since the last call, as "scene:notification".
    std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }
    ViewId CreateCar() { return client.CreateObject("Car", {}, {}, {std::string("build"), 7, 8.5f}).value(); }

    RoomClient client;
    /// What the race hub does: pause and load the track.
    bool loadsTrackWhenCreated = true;
    /// Takes the place of the plain stream, which carries the view id and is counted.
    std::function<void(NetStream&)> serialize;
    std::map<ViewId, NetValues> cars;
    std::map<ViewId, int> packetsRead;

private:
    void Notify(const std::function<void(RoomListener&)>& notification) override { notification(*this); }
    void LoadScene(const std::string& scene) override;
    bool HasSceneStarted() override { return framesUntilStarted_ == 0; }
    bool CreateObject(const RoomWire::Spawn& spawn, bool isMine) override;
    void DestroyObject(ViewId view) override { cars.erase(view); }
    void Serialize(ViewId view, NetStream& stream) override;

    void OnCreatedRoom() override;
    void OnJoinedRoom() override { Hear("joined"); }
    void OnRoomServiceCreateRoomFailed() override { Hear("create failed"); }
    void OnRoomServiceJoinRoomFailed() override { Hear("join failed"); }
    void OnLeftRoom() override { Hear("left"); }
    void OnRoomServicePlayerConnected(const RoomPlayer& player) override { Hear("connected " + player.name); }
    void OnRoomServicePlayerDisconnected(const RoomPlayer& player) override { Hear("gone " + player.name); }
    void OnMasterClientSwitched(const RoomPlayer& master) override { Hear("master " + master.name); }
    void OnRoomPropertiesChanged(const RoomProperties& changed) override;
    void OnRemoteCall(std::string_view method, const RoomPlayer& sender) override;
    void OnFailedToConnectToRoomService(DisconnectCause) override { Hear("connect failed"); }
    void OnConnectionFail(DisconnectCause) override { Hear("connection failed"); }
    void OnDisconnectedFromRoomService() override;

    void Hear(const std::string& what) { heard_.push_back(scene_ + ":" + what); }

    std::vector<std::string> heard_;
    std::string scene_ = "menu";
    std::string nextScene_ = scene_;
    int framesUntilStarted_ = 0;
};

}  // namespace kestrune
