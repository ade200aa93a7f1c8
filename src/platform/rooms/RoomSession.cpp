/*
 * Carries a player through connecting, entering, being in and leaving a room, and turns what the
 * link brings into listener calls. Notices go from Poll into queue_, and Update takes them out one
 * by one through Deliver and the Handle overloads. A pause or a loading scene stops the queue but
 * not the polling. Game code called on the way may leave the room or reconnect, so state is tested
 * again or copied around such calls.
 */
#include "platform/rooms/RoomSession.h"

#include <utility>

namespace kestrune {

using namespace RoomWire;

RoomSession::RoomSession(RoomStage& stage, Dialer online, Dialer offline)
    : stage_(stage), dialOnline_(std::move(online)), dialOffline_(std::move(offline)) {}

void RoomSession::Update() {
    Poll();
    SendEntry();
    if (loading_ && stage_.HasSceneStarted()) loading_ = paused = false;
    // Each delivery may pause or start a load, so both are tested before the next one. The item
    // leaves the queue before it runs, because it may itself push to the front or erase entries
    // through Leave.
    while (!paused && !loading_ && !queue_.empty()) {
        const Queued next = std::move(queue_.front());
        queue_.pop_front();
        next.deliver();
    }
}

void RoomSession::Poll() {
    if (!connection) return;
    for (Notice& notice : connection->Poll()) {
        queue_.push_back({[this, notice = std::move(notice)]() mutable { Deliver(notice); }, true});
    }
    if (!IsConnecting()) time = connection->Clock().Time();
    // Comes after the queueing, so that notices which arrived before the break are delivered ahead
    // of the disconnect.
    if (connection->IsDown()) Close(IsConnecting() ? DisconnectCause::Unreachable : DisconnectCause::LinkLost);
}

void RoomSession::SendStreams() {
    constexpr double Interval = 1.0 / 20;
    if (!room || time < nextStreamAt_) return;
    // Keeps to steps of 50 ms without a burst after a stall. Due at 10.00 and run at 10.01, the
    // next is due at 10.05; run at 12.00, the next is due at 12.025.
    nextStreamAt_ = std::max(nextStreamAt_ + Interval, time + Interval / 2);

    const PlayerId me = room->LocalId();
    // Goes over a copy, since Serialize runs observers that may create objects or leave the room.
    for (const auto& [view, newest] : std::map(room->objects)) {
        if (OwnerOfView(view) != me) continue;
        NetStream stream;
        stage_.Serialize(view, stream);
        if (!stream.Values().empty()) Send(Stream{view, time, stream.Values()});
    }
}

void RoomSession::Open(bool offlineMode, const Hello& hello) {
    offline = offlineMode;
    connection.emplace(offline ? dialOffline_() : dialOnline_(), hello);
    Send(SetName{playerName});
    nextStreamAt_ = 0;
    // Offline mode is usable at once: the first round trip settles its clock.
    if (offline) Poll();
}

void RoomSession::Close(std::optional<DisconnectCause> cause) {
    connection.reset();
    offline = false;
    closing = true;
    queue_.push_back({[this, cause] { Disconnected(cause); }});
}

void RoomSession::Disconnected(std::optional<DisconnectCause> cause) {
    closing = false;
    const bool wasInRoom = room.has_value();
    ForgetRoom();

    if (cause == DisconnectCause::Unreachable) {
        Notify(&RoomListener::OnFailedToConnectToRoomService, *cause);
    } else if (cause) {
        Notify(&RoomListener::OnConnectionFail, *cause);
    }
    if (wasInRoom) Notify(&RoomListener::OnLeftRoom);
    Notify(&RoomListener::OnDisconnectedFromRoomService);

    if (!entry) return;
    entrySent_ = false;
    // An unanswered entry fails with its connection. Only a create outlives it, if offline mode
    // has been opened by now, say by a handler above; SendEntry then sends it there.
    if (!offline || entry->way != WayIn::Create) RefuseEntry(std::exchange(entry, {})->way);
}

void RoomSession::Send(const Request& request) {
    if (connection) connection->Send(request);
}

void RoomSession::Enter(RoomWire::Enter request) {
    if (!connection || room || entry) {
        // Queued, so the caller does not hear the failure inside its own call. A pending entry
        // stays untouched.
        queue_.push_back({[this, way = request.way] { RefuseEntry(way); }});
        return;
    }
    entry = std::move(request);
    entrySent_ = false;
    SendEntry();
}

void RoomSession::SendEntry() {
    // The exchange stands last, so the flag is set only when the entry goes out. Until the clock
    // settles, each Update tries again.
    if (entry && connection && !IsConnecting() && !std::exchange(entrySent_, true)) Send(*entry);
}

void RoomSession::RefuseEntry(WayIn way) {
    Notify(way == WayIn::Create ? &RoomListener::OnRoomServiceCreateRoomFailed
                                : &RoomListener::OnRoomServiceJoinRoomFailed);
}

void RoomSession::Leave() {
    if (!room) return;
    Send(RoomWire::Leave{});
    std::erase_if(queue_, [](const Queued& queued) { return queued.ofRoom; });
    // A pause would hold back the left notice queued below.
    paused = false;
    // The objects last until "left", so that the code which asked to leave can finish its frame with them.
    queue_.push_back({[this, objects = std::move(room->objects)] {
        for (const auto& [view, newest] : objects) stage_.DestroyObject(view);
        Notify(&RoomListener::OnLeftRoom);
    }});
    room.reset();
}

void RoomSession::ForgetRoom() {
    if (!room) return;
    for (const auto& [view, newest] : room->objects) stage_.DestroyObject(view);
    room.reset();
}

void RoomSession::LoadScene(const std::string& scene) {
    loading_ = hasRoomScene_ = true;
    stage_.LoadScene(scene);
}

bool RoomSession::CreateObject(const Spawn& spawn) {
    const RoomPlayer* found = room->Find(OwnerOfView(spawn.view));
    if (!found || room->objects.contains(spawn.view)) return false;
    // Copied, because components created below may leave the room and end its member list. The
    // room is tested again for the same reason.
    const RoomPlayer owner = *found;
    const bool isMine = owner.id == room->LocalId();
    if (!stage_.CreateObject(spawn, isMine) || !room) return false;

    room->objects.emplace(spawn.view, 0);
    if (isMine) Send(spawn);
    // Goes ahead of notices already waiting, so listeners hear of the object before a stream or
    // call that followed its creation.
    queue_.push_front({[this, owner] { Notify(&RoomListener::OnRoomServiceInstantiate, owner); }, true});
    return true;
}

void RoomSession::QueueJoinedFirst() {
    if (room) queue_.push_front({[this] { Notify(&RoomListener::OnJoinedRoom); }, true});
}

void RoomSession::Follow(const std::string& scene) {
    if (!room) return;
    // An empty name means no stored scene, so the current one will do. Otherwise this stays false
    // until LoadScene, and Handle(Spawn) creates no objects of peers.
    hasRoomScene_ = scene.empty();
    if (scene.empty() || !followsScenes) return;
    LoadScene(scene);
    // The new scene's components were not there for the first one.
    QueueJoinedFirst();
}

void RoomSession::Deliver(Notice& notice) {
    const bool answersEntry = std::holds_alternative<Entered>(notice) || std::holds_alternative<Refused>(notice);
    // The handlers use entry and room unchecked and rely on this test. It also drops room notices
    // that come after leaving.
    if (answersEntry ? entry.has_value() : room.has_value()) std::visit([this](auto& held) { Handle(held); }, notice);
}

void RoomSession::Handle(Entered& entered) {
    const WayIn way = std::exchange(entry, {})->way;
    if (entered.you < 1 || entered.you > LastPlayerId) return RefuseEntry(way);
    room.emplace(entered);
    hasRoomScene_ = true;

    if (entered.created) Notify(&RoomListener::OnCreatedRoom);
    // Queued rather than called, so that a scene loaded in OnCreatedRoom has started before its
    // components hear of the join.
    if (way == WayIn::Create) return QueueJoinedFirst();
    if (room) Notify(&RoomListener::OnJoinedRoom);
    if (!entered.created) Follow(entered.scene);
}

void RoomSession::Handle(Refused&) { RefuseEntry(std::exchange(entry, {})->way); }

void RoomSession::Handle(PlayerJoined& joined) {
    room->Add(joined.player);
    Notify(&RoomListener::OnRoomServicePlayerConnected, joined.player);
}

void RoomSession::Handle(PlayerLeft& left) {
    const RoomPlayer* found = room->Find(left.player);
    if (!found) return;
    const RoomPlayer player = *found;
    // Read before Remove, after which the room may name another master.
    const bool wasMaster = room->MasterId() == player.id;
    room->Remove(player.id);
    std::erase_if(room->objects, [&](const auto& object) {
        const bool owned = OwnerOfView(object.first) == player.id;
        if (owned) stage_.DestroyObject(object.first);
        return owned;
    });

    if (const RoomPlayer* master = wasMaster ? room->Find(room->MasterId()) : nullptr) {
        Notify(&RoomListener::OnMasterClientSwitched, RoomPlayer(*master));
    }
    Notify(&RoomListener::OnRoomServicePlayerDisconnected, player);
}

void RoomSession::Handle(RoomChanged& changed) {
    room->Confirm(changed);
    if (!changed.change.properties.empty()) Notify(&RoomListener::OnRoomPropertiesChanged, changed.change.properties);
}

void RoomSession::Handle(StoreScene& stored) { Follow(stored.scene); }

void RoomSession::Handle(Spawn& spawn) {
    if (room->heldObjects > 0) --room->heldObjects;
    const bool isPeers = OwnerOfView(spawn.view) != room->LocalId();
    // The player's own objects were made in CreateObject before they were sent. Without an
    // acceptsPeerObject function, those of peers are all refused.
    if (isPeers && hasRoomScene_ && acceptsPeerObject && acceptsPeerObject(spawn.path, spawn.data)) CreateObject(spawn);
}

void RoomSession::Handle(Stream& packet) {
    const auto object = room->objects.find(packet.view);
    // Drops late and repeated packets: after one sent at 4.15, one sent at 4.10 is ignored.
    if (object == room->objects.end() || packet.sentAt <= object->second) return;
    object->second = packet.sentAt;
    NetStream stream(std::move(packet.values), packet.sentAt);
    stage_.Serialize(packet.view, stream);
}

void RoomSession::Handle(Call& call) {
    if (const RoomPlayer* sender = room->Find(call.player)) {
        Notify(&RoomListener::OnRemoteCall, call.method, RoomPlayer(*sender));
    }
}

}  // namespace kestrune
