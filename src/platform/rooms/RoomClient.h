#pragma once

#include <functional>
#include <memory>

#include "platform/rooms/RoomListener.h"

namespace kestrune {

class Link;
class RoomSession;
class RoomStage;

enum class RoomState {
    Disconnected = 0,
    Connecting = 1,
    InLobby = 2,
    Joining = 3,
    Joined = 4,
    DisconnectingFromMaster = 5,  ///< the link is closed, and "disconnected" has not been heard yet
};

/// One player's side of the room service. Requests are answered through `RoomListener` in a later `Update`, never
/// inside the request. The game's own client is `Rooms()`.
class RoomClient {
public:
    /// `clock` gives the seconds on which offline mode runs.
    RoomClient(RoomStage& stage, std::function<std::unique_ptr<Link>()> dialer, std::function<double()> clock);
    ~RoomClient();

    /// Once a frame, before anything else: takes in messages and notifies the listeners.
    void Update();
    /// Once a frame, after everything has moved.
    void SendStreams();

    // The connection. Connecting and switching offline mode do nothing while a room or a connect is under way.

    /// Ends offline mode. The client joins the lobby by itself, now and after each leave.
    void Connect(const std::string& version, std::optional<int> region = std::nullopt);
    void Disconnect();
    void SetOffline(bool offline);
    bool IsOffline() const;
    /// Rooms can be asked for. That holds in offline mode, and also during a connect: such a request waits for the
    /// outcome, and a plain create is served offline if "disconnected" leads there.
    bool IsConnected() const;
    RoomState State() const;
    const std::string& PlayerName() const;
    void SetPlayerName(const std::string& name);

    /// The shared clock in seconds: above 0, constant within a frame and smooth. Each connection has its own.
    double Time() const;
    int RoundTripMs() const;

    // Rooms.

    /// Every visible room, oldest first. Kept as it was while the player is in a room; empty offline.
    const std::vector<Room>& RoomList() const;
    void CreateRoom(const std::string& name, const RoomOptions& options);
    void JoinRoom(const std::string& name);
    void JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    /// The current room is gone at once; "left" follows.
    void LeaveRoom();

    /// Null outside a room. Valid until the next `Update` or `LeaveRoom`.
    const Room* CurrentRoom() const;
    bool InRoom() const { return CurrentRoom() != nullptr; }
    bool IsMaster() const;
    /// 0 outside a room.
    PlayerId LocalPlayerId() const;
    PlayerId MasterId() const;
    const RoomPlayer* FindPlayer(PlayerId id) const;

    /// Writes to the current room, if there is one. The own copy changes at once.
    void ChangeRoom(const RoomChange& change);
    void SetRoomOpen(bool open) { ChangeRoom({.open = open}); }
    void SetRoomVisible(bool visible) { ChangeRoom({.visible = visible}); }
    void SetMaxPlayers(int limit) { ChangeRoom({.maxPlayers = limit}); }
    void SetProperties(RoomProperties properties) { ChangeRoom({.properties = std::move(properties)}); }

    /// Raises `OnRemoteCall` on one player's device. The server passes on only the master's calls.
    void Call(const std::string& method, PlayerId target);

    // Scenes and the message queue.

    /// Whether this client loads the scene that is stored with its room.
    void SetSceneFollowing(bool follow);
    /// Loads a scene and stores it with the room. The queue is held until the scene has started.
    void LoadScene(const std::string& scene);
    /// Holds everything incoming, in order, from this moment.
    void PauseQueue();
    void ResumeQueue();

    // Networked objects. In the game, `InstantiateNetworked` in NetView.h also gives the object.

    /// Creates an object here at once, and on the other members' devices. Empty outside a room.
    std::optional<ViewId> CreateObject(const std::string& path, glm::vec3 position, glm::quat rotation, NetValues data);
    /// The objects that the room held when this player entered, and that are still on their way. Those of a room
    /// that loads a scene wait until it has started, so its set-up counts them here.
    std::size_t HeldObjects() const;
    /// Which creations of other players are carried out. Until this is set, none is.
    void AcceptPeerObjects(std::function<bool(const std::string& path, const NetValues& data)> accepts);

private:
    std::unique_ptr<RoomSession> session_;
};

/// The game's room client, which the frame loop runs. It dials a room core in this process unless told otherwise.
RoomClient& Rooms();

/// Where `Rooms()` goes from its next connect on. The dialers are in Link.h.
void UseRoomServer(std::function<std::unique_ptr<Link>()> dialer);

}  // namespace kestrune
