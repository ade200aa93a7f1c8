/*
 * Stands in for the game around a room client, serving as both its stage and its listener. The
 * test calls Step once per frame; what the client reports meanwhile is noted under the current
 * scene, and a requested scene becomes current only when the step ends.
 */
#include "support/ScriptedPlayer.h"

namespace kestrune {

ScriptedPlayer::ScriptedPlayer(Dialer dialer, std::function<double()> clock)
    : client(*this, std::move(dialer), std::move(clock)) {
    client.SetSceneFollowing(true);
    client.AcceptPeerObjects([](const std::string& path, const NetValues&) { return path == "Car"; });
}

void ScriptedPlayer::Step() {
    client.Update();
    client.SendStreams();
    scene_ = nextScene_;
    if (framesUntilStarted_ > 0) --framesUntilStarted_;
}

void ScriptedPlayer::LoadScene(const std::string& scene) {
    nextScene_ = scene;
    // Requested during a step, the count falls to 1 as that step ends with the new scene, and to 0
    // at the end of the next, when the scene counts as started.
    framesUntilStarted_ = 2;
}

bool ScriptedPlayer::CreateObject(const RoomWire::Spawn& spawn, bool isMine) {
    if (!isMine) Hear("car");
    cars[spawn.view] = spawn.data;
    return true;
}

void ScriptedPlayer::Serialize(ViewId view, NetStream& stream) {
    if (serialize) return serialize(stream);
    if (stream.IsWriting()) return stream.Write(view);
    // A packet that carries another view's id is not counted.
    if (stream.Read<int>() == view) ++packetsRead[view];
}

void ScriptedPlayer::OnCreatedRoom() {
    // Shows a test whether the client was already in the room when this notification came.
    Hear(client.InRoom() ? "created" : "created, but no room");
    if (!loadsTrackWhenCreated) return;
    client.PauseQueue();
    client.LoadScene("track");
}

void ScriptedPlayer::OnRoomPropertiesChanged(const RoomProperties& changed) {
    for (const auto& [key, value] : changed) Hear("changed " + key);
}

void ScriptedPlayer::OnRemoteCall(std::string_view method, const RoomPlayer& sender) {
    Hear(std::string(method) + " from " + sender.name);
}

void ScriptedPlayer::OnDisconnectedFromRoomService() {
    Hear("disconnected");
    client.SetOffline(true);
}

}  // namespace kestrune
