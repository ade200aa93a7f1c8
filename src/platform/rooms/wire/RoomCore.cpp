/*
 * Turns packets into actions: Receive looks the client up by its peer's address, decodes the
 * request, charges it to the client's allowance and dispatches it to a Handle overload, which acts
 * here or forwards to the client's room. A client has no lobby until its hello, then watches the
 * lobby's list, and stops watching while it is in a room. Connect must come before Receive, and
 * list changes reach watchers only through PublishLobby.
 */
#include "platform/rooms/wire/RoomCore.h"

#include <algorithm>
#include <utility>

#include "platform/rooms/wire/RoomLobby.h"

namespace kestrune {
namespace {

using namespace RoomWire;

/// Keeps the shared clock above 0, which the game takes for "no time".
constexpr double ClockStart = 100;
constexpr std::size_t MaxPlayerNameBytes = 128;

/// A leaky bucket of requests. A player with two cars sends about 45 a second.
class Allowance {
public:
    bool Spend(double cost, double now) {
        // The refill is capped before the cost is taken, so idling never saves up more than Burst.
        // From full, 2000 requests of cost 1 pass at one instant and the next leaves -1.
        left_ = std::min(Burst, left_ + (now - spentAt_) * PerSecond) - cost;
        spentAt_ = now;
        return left_ >= 0;
    }

private:
    static constexpr double PerSecond = 200;
    static constexpr double Burst = 2000;

    double left_ = Burst;
    double spentAt_ = 0;
};

/// Large requests count for several, and so does leaving, which is answered with the whole lobby list.
double CostOf(PacketView packet, const std::optional<Request>& request) {
    constexpr double BytesPerRequest = 256;
    constexpr double LeaveCost = 20;
    const bool leaves = request && std::holds_alternative<Leave>(*request);
    // A packet of 1024 bytes costs 4, one of 100 bytes costs 1. One that failed to decode is
    // charged by size too.
    return leaves ? LeaveCost : std::max(1.0, static_cast<double>(packet.size()) / BytesPerRequest);
}

// The pointers lead into map nodes, which stay put as others come and go. They cannot dangle while
// set: a room is erased only at zero players, and a lobby only when it has neither rooms nor
// watchers.
struct Client {
    RoomCore::Peer* peer = nullptr;
    std::string name;
    RoomLobby* lobby = nullptr;  ///< none before its hello
    HostedRoom* room = nullptr;
    PlayerId id = 0;
    Allowance allowance;
};

}  // namespace

class RoomCore::Service {
public:
    explicit Service(std::function<double()> clock) : clock_(std::move(clock)) {}

    void Connect(Peer& peer) { clients_.try_emplace(&peer, Client{.peer = &peer}); }

    void Receive(Peer& peer, PacketView packet) {
        const auto found = clients_.find(&peer);
        if (found == clients_.end()) return;
        Client& client = found->second;
        std::optional<Request> request = DecodeRequest(packet);
        // An undecodable packet is paid for and otherwise ignored; only an overdrawn allowance or
        // a false from Serve ends the connection.
        if (client.allowance.Spend(CostOf(packet, request), clock_()) && (!request || Serve(client, *request))) return;
        Disconnect(peer);
        peer.Expel();
    }

    void Disconnect(Peer& peer) {
        // Extracting forgets the peer but keeps its record alive for the cleanup below. A second
        // call finds nothing and returns.
        auto node = clients_.extract(&peer);
        if (!node || !node.mapped().lobby) return;
        LeaveRoom(node.mapped());
        node.mapped().lobby->Unwatch(peer);
    }

    void PublishLobby() {
        std::erase_if(lobbies_, [](const auto& entry) { return entry.second.IsDeserted(); });
        for (auto& [version, lobby] : lobbies_) lobby.Publish();
    }

private:
    /// Answers false for a client that has to go.
    bool Serve(Client& client, Request& request) {
        // A hello comes first, and only once.
        if (std::holds_alternative<Hello>(request) == (client.lobby != nullptr)) return true;
        // Non-template overloads win, so only request types without a handler of their own reach
        // the template that forwards to the room.
        return std::visit([&](auto& message) { return this->Handle(client, std::move(message)); }, request);
    }

    bool Handle(Client& client, Hello hello) {
        client.lobby = &lobbies_[hello.version];
        client.lobby->Watch(*client.peer);
        return true;
    }

    bool Handle(Client& client, SetName rename) {
        if (rename.name.size() <= MaxPlayerNameBytes) client.name = std::move(rename.name);
        return true;
    }

    bool Handle(Client& client, Ping ping) {
        Send(*client.peer, Pong{ping.sentAt, ClockStart + clock_()});
        return true;
    }

    bool Handle(Client& client, Enter enter) {
        HostedRoom* room = client.room ? nullptr : RoomFor(enter, *client.lobby);
        if (!room) {
            Send(*client.peer, Refused{});
            return true;
        }
        client.room = room;
        // Add must run before Touch, which erases a room with no players and would destroy one
        // just created.
        client.id = room->Add(*client.peer, client.name);
        client.lobby->Unwatch(*client.peer);
        client.lobby->Touch(*room);
        return true;
    }

    bool Handle(Client& client, Leave) {
        if (!client.room) return true;
        LeaveRoom(client);
        client.lobby->Watch(*client.peer);
        return true;
    }

    template <class RoomRequest>
    bool Handle(Client& client, RoomRequest request) {
        if (!client.room) return true;
        // Marking the room before it changes is enough, because Publish reads its state later.
        if constexpr (std::is_same_v<RoomRequest, RoomChange>) client.lobby->Touch(*client.room);
        return client.room->Handle(client.id, std::move(request));
    }

    static HostedRoom* RoomFor(const Enter& enter, RoomLobby& lobby) {
        // A name that is taken never leads to a new room: JoinOrCreate on a full or closed one is
        // refused.
        if (HostedRoom* room = lobby.Find(enter.room)) {
            return enter.way != WayIn::Create && room->Admits() ? room : nullptr;
        }
        const bool creates = enter.way != WayIn::Join && HostedRoom::IsValid(enter.room, enter.options);
        return creates ? &lobby.Create(enter.room, enter.options) : nullptr;
    }

    static void LeaveRoom(Client& client) {
        // The pointer is cleared first because Touch destroys the room if this was its last
        // player. Remove has to precede Touch so that the count is current.
        HostedRoom* room = std::exchange(client.room, nullptr);
        if (!room) return;
        room->Remove(client.id);
        client.lobby->Touch(*room);
    }

    std::function<double()> clock_;
    std::unordered_map<Peer*, Client> clients_;
    std::map<std::string, RoomLobby> lobbies_;  ///< by application version
};

RoomCore::RoomCore(std::function<double()> clock) : service_(std::make_unique<Service>(std::move(clock))) {}
// Defined here, where Service is complete, as unique_ptr needs that to delete it.
RoomCore::~RoomCore() = default;
void RoomCore::Connect(Peer& peer) { service_->Connect(peer); }
void RoomCore::Receive(Peer& peer, PacketView packet) { service_->Receive(peer, packet); }
void RoomCore::Disconnect(Peer& peer) { service_->Disconnect(peer); }
void RoomCore::PublishLobby() { service_->PublishLobby(); }

}  // namespace kestrune
