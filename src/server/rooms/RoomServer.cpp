#include "server/rooms/RoomServer.h"

#include <stdexcept>
#include <thread>

#include "platform/base/Log.h"
#include "platform/rooms/wire/Enet.h"
#include "platform/rooms/wire/RoomCore.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;

/// Each turn walks all of ENet's peers, so a busy server gathers packets for this long between turns.
constexpr auto ShortestTurn = 1ms;
constexpr auto LongestWait = 20ms;
constexpr auto LobbyInterval = 100ms;
constexpr auto KeepAliveInterval = 50ms;
constexpr int SocketBufferBytes = 8 * 1024 * 1024;

class RemotePeer : public RoomCore::Peer {
public:
    explicit RemotePeer(ENetPeer& peer) : peer_(peer) {}

    void Connected() {
        Enet::Configure(peer_);
        keepAlive_ = {};
    }

    /// Hangs up on a connected peer that has fallen silent, and answers whether it did.
    bool HungUpIfSilent() {
        if (peer_.state != ENET_PEER_STATE_CONNECTED || keepAlive_.Serve(peer_)) return false;
        enet_peer_disconnect_now(&peer_, 0);
        return true;
    }

private:
    void Deliver(RoomWire::PacketView packet, RoomWire::Delivery delivery) override {
        Enet::Send(peer_, packet, delivery);
    }

    void Expel() override {
        Log::Warning("[rooms] A client broke a limit and was disconnected");
        enet_peer_disconnect(&peer_, 0);
    }

    ENetPeer& peer_;
    Enet::KeepAlive keepAlive_;
};

Enet::Host Listen(const std::string& name, int port) {
    const std::optional<ENetAddress> address = Enet::Resolve(name, port);
    if (!address) throw std::runtime_error(fmt::format("rooms need an IPv4 address, and {} has none", name));
    Enet::Host host = Enet::OpenHost(&*address, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    if (!host) throw std::runtime_error(fmt::format("cannot listen on UDP port {} of {}", port, name));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
    return host;
}

}  // namespace

class RoomServer::Listener {
public:
    Listener(const std::string& name, int port, double speed)
        : host_(Listen(name, port)),
          peers_(host_->peers, host_->peers + host_->peerCount),
          core_(Enet::WallClock(speed)),
          thread_([this](const std::stop_token& stop) { Run(stop); }) {}

    int Port() const { return host_->address.port; }

private:
    void Run(const std::stop_token& stop) {
        auto publishAt = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= publishAt) {
                core_.PublishLobby();
                publishAt = now + LobbyInterval;
            }
            if (ServeWaiting()) std::this_thread::sleep_until(now + ShortestTurn);
            Enet::AwaitTraffic(*host_, LongestWait);
        }
        for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) enet_peer_disconnect_now(&peer, 0);
    }

    /// Answers false when more packets may be waiting than one turn takes.
    bool ServeWaiting() {
        constexpr enet_uint32 BusyTurnPackets = 200;
        const enet_uint32 receivedBefore = host_->totalReceivedPackets;
        ENetEvent event;
        enet_host_service(host_.get(), nullptr, 0);
        while (enet_host_check_events(host_.get(), &event) > 0) Handle(event);
        HangUpOnSilentPeers();
        enet_host_flush(host_.get());
        return host_->totalReceivedPackets - receivedBefore < BusyTurnPackets;
    }

    void Handle(const ENetEvent& event) {
        RemotePeer& peer = peers_[event.peer - host_->peers];
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Enet::ReceivedPacket packet(event.packet, enet_packet_destroy);
            return core_.Receive(peer, {packet->data, packet->dataLength});
        }
        core_.Disconnect(peer);
        if (event.type != ENET_EVENT_TYPE_CONNECT) return;
        peer.Connected();
        core_.Connect(peer);
    }

    /// Walks every slot, so only now and then.
    void HangUpOnSilentPeers() {
        const auto now = std::chrono::steady_clock::now();
        if (now < keepAliveAt_) return;
        keepAliveAt_ = now + KeepAliveInterval;
        for (RemotePeer& peer : peers_) {
            if (peer.HungUpIfSilent()) core_.Disconnect(peer);
        }
    }

    Enet::Host host_;
    std::vector<RemotePeer> peers_;  ///< one for each of the host's slots
    RoomCore core_;
    std::chrono::steady_clock::time_point keepAliveAt_;
    std::jthread thread_;  ///< last, so that it stops before the rest goes
};

RoomServer::RoomServer(const std::string& host, int port, double speed)
    : listener_(std::make_unique<Listener>(host, port, speed)) {}

RoomServer::~RoomServer() = default;

int RoomServer::Port() const { return listener_->Port(); }

}  // namespace kestrune
