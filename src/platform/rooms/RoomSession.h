#pragma once

#include "platform/rooms/Membership.h"
#include "platform/rooms/RoomConnection.h"
#include "platform/rooms/RoomStage.h"

namespace kestrune {

/// The inside of a `RoomClient`: its state, and the queue through which everything reaches the game.
class RoomSession {
public:
    RoomSession(RoomStage& stage, Dialer online, Dialer offline);

    void Update();
    void SendStreams();

    void Open(bool offlineMode, const RoomWire::Hello& hello);
    /// Drops the connection. "Disconnected" follows, after a failure notice when there is a cause.
    void Close(std::optional<DisconnectCause> cause);
    void Send(const RoomWire::Request& request);
    bool IsConnecting() const { return connection && !connection->Clock().IsSettled(); }
    /// A room or a connect is under way.
    bool IsBusy() const { return room || closing || (connection && (entry || IsConnecting())); }

    void Enter(RoomWire::Enter request);
    void Leave();
    void LoadScene(const std::string& scene);
    bool CreateObject(const RoomWire::Spawn& spawn);

    std::optional<RoomConnection> connection;
    std::optional<Membership> room;
    std::optional<RoomWire::Enter> entry;  ///< the room that was asked for and has not answered yet
    std::string playerName;
    double time = 1;
    bool offline = false;
    bool closing = false;
    bool paused = false;
    bool followsScenes = false;
    std::function<bool(const std::string&, const NetValues&)> acceptsPeerObject;

private:
    struct Queued {
        std::function<void()> deliver;
        bool ofRoom = false;  ///< discarded when the player leaves
    };

    void Poll();
    void SendEntry();
    void RefuseEntry(RoomWire::WayIn way);
    void Disconnected(std::optional<DisconnectCause> cause);
    void ForgetRoom();
    void QueueJoinedFirst();
    void Follow(const std::string& scene);

    template <class... Params, class... Args>
    void Notify(void (RoomListener::*handler)(Params...), const Args&... args) {
        stage_.Notify([&](RoomListener& listener) { (listener.*handler)(args...); });
    }

    void Deliver(RoomWire::Notice& notice);
    void Handle(RoomWire::Entered& entered);
    void Handle(RoomWire::Refused& refused);
    void Handle(RoomWire::PlayerJoined& joined);
    void Handle(RoomWire::PlayerLeft& left);
    void Handle(RoomWire::RoomChanged& changed);
    void Handle(RoomWire::StoreScene& stored);
    void Handle(RoomWire::Spawn& spawn);
    void Handle(RoomWire::Stream& stream);
    void Handle(RoomWire::Call& call);
    void Handle(RoomWire::Pong&) {}
    void Handle(RoomWire::LobbyUpdate&) {}

    RoomStage& stage_;
    Dialer dialOnline_;
    Dialer dialOffline_;
    std::deque<Queued> queue_;
    bool entrySent_ = false;
    bool loading_ = false;
    bool hasRoomScene_ = true;  ///< false in a room whose stored scene this client did not follow
    double nextStreamAt_ = 0;
};

}  // namespace kestrune
