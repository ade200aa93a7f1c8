/*
 * Presents the room service to the game as a thin layer over RoomSession, which holds the
 * connection, the room and the flags. Queries read that state and give neutral answers, such as 0
 * or null, when there is no room. Requests check whether they apply and then go to the session.
 * Room writes also change the local copy before they are sent.
 */
#include "platform/rooms/RoomClient.h"

#include "platform/rooms/RoomSession.h"

namespace kestrune {

using namespace RoomWire;

std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::Unreachable: return "Unreachable";
        case DisconnectCause::LinkLost: return "LinkLost";
        case DisconnectCause::TicketExpired: return "TicketExpired";
    }
    return "Unknown";
}

// The session gets two dialers: the caller's, and one for a core in this process that runs on the
// given clock.
RoomClient::RoomClient(RoomStage& stage, Dialer dialer, std::function<double()> clock)
    : session_(std::make_unique<RoomSession>(stage, std::move(dialer), LocalDialer(std::move(clock)))) {}

// Defined here because deleting the session needs the full RoomSession type, which the header only
// declares.
RoomClient::~RoomClient() = default;

void RoomClient::Update() { session_->Update(); }
void RoomClient::SendStreams() { session_->SendStreams(); }

void RoomClient::Connect(const std::string& version, std::optional<int> region) {
    // A client already connected online is left alone, while one in offline mode may go straight
    // to a server.
    if (!session_->IsBusy() && (IsOffline() || !IsConnected())) session_->Open(false, {version, region});
}

void RoomClient::Disconnect() {
    if (IsConnected()) session_->Close(std::nullopt);
}

void RoomClient::SetOffline(bool offline) {
    if (offline == IsOffline() || session_->IsBusy()) return;
    if (offline) return session_->Open(true, {});
    // Offline mode ends by dropping the connection directly, without the Close that Disconnect
    // uses.
    session_->connection.reset();
    session_->offline = false;
}

bool RoomClient::IsOffline() const { return session_->offline; }
bool RoomClient::IsConnected() const { return session_->connection.has_value(); }

RoomState RoomClient::State() const {
    // The order of the tests matters: without a connection the later ones mean nothing, and a room
    // already entered outranks a pending entry.
    if (!IsConnected()) return session_->closing ? RoomState::DisconnectingFromMaster : RoomState::Disconnected;
    if (session_->IsConnecting()) return RoomState::Connecting;
    if (InRoom()) return RoomState::Joined;
    return session_->entry ? RoomState::Joining : RoomState::InLobby;
}

const std::string& RoomClient::PlayerName() const { return session_->playerName; }

void RoomClient::SetPlayerName(const std::string& name) {
    if (name == session_->playerName) return;
    session_->playerName = name;
    session_->Send(SetName{name});
}

double RoomClient::Time() const { return session_->time; }

int RoomClient::RoundTripMs() const {
    // The cap comes before the cast, because a double too large for int has no defined conversion.
    // A round trip of 0.085 s gives about 85, and the highest answer is 60000.
    return IsConnected() ? static_cast<int>(std::min(session_->connection->Clock().RoundTrip(), 60.0) * 1000) : 0;
}

const std::vector<Room>& RoomClient::RoomList() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<Room> none;
    return IsConnected() && !IsOffline() ? session_->connection->RoomList() : none;
}

void RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    session_->Enter({WayIn::Create, name, options});
}

void RoomClient::JoinRoom(const std::string& name) { session_->Enter({WayIn::Join, name}); }

void RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    session_->Enter({WayIn::JoinOrCreate, name, options});
}

void RoomClient::LeaveRoom() { session_->Leave(); }

const Room* RoomClient::CurrentRoom() const { return session_->room ? &session_->room->State() : nullptr; }
// InRoom has to be tested, since outside a room both ids are 0 and would compare equal.
bool RoomClient::IsMaster() const { return InRoom() && LocalPlayerId() == MasterId(); }
PlayerId RoomClient::LocalPlayerId() const { return InRoom() ? session_->room->LocalId() : 0; }
PlayerId RoomClient::MasterId() const { return InRoom() ? session_->room->MasterId() : 0; }
const RoomPlayer* RoomClient::FindPlayer(PlayerId id) const { return InRoom() ? session_->room->Find(id) : nullptr; }

void RoomClient::ChangeRoom(const RoomChange& change) {
    if (!InRoom()) return;
    // Sends just the part that changed something. Write queues nothing for an empty effect, so
    // sending one would let its confirmation remove a different write from the queue.
    const RoomChange effect = session_->room->Write(change);
    if (!effect.IsEmpty()) session_->Send(effect);
}

void RoomClient::Call(const std::string& method, PlayerId target) {
    // FindPlayer gives null outside a room as well as for an unknown id, so this one test covers
    // both. The message type is qualified because plain Call names this method here.
    if (FindPlayer(target)) session_->Send(RoomWire::Call{method, target});
}

void RoomClient::SetSceneFollowing(bool follow) { session_->followsScenes = follow; }

void RoomClient::LoadScene(const std::string& scene) {
    // Outside a room the scene is still loaded, but not stored anywhere.
    if (InRoom()) session_->Send(StoreScene{scene});
    session_->LoadScene(scene);
}

void RoomClient::PauseQueue() { session_->paused = true; }
void RoomClient::ResumeQueue() { session_->paused = false; }

std::optional<ViewId> RoomClient::CreateObject(const std::string& path, glm::vec3 position, glm::quat rotation,
                                               NetValues data) {
    if (!InRoom()) return std::nullopt;
    // NextView builds the id from the player's own id, so members can number objects without
    // asking the server. Player 3's first object gets 3 * ViewsPerPlayer + 1. The number is used
    // up even if the creation below fails.
    const Spawn spawn{session_->room->NextView(), path, position, rotation, std::move(data)};
    return session_->CreateObject(spawn) ? std::optional(spawn.view) : std::nullopt;
}

std::size_t RoomClient::HeldObjects() const { return InRoom() ? session_->room->heldObjects : 0; }

void RoomClient::AcceptPeerObjects(std::function<bool(const std::string&, const NetValues&)> accepts) {
    session_->acceptsPeerObject = std::move(accepts);
}

}  // namespace kestrune
