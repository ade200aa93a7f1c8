/*
 * Connects a client to a server over ENet, with the socket work on a background thread. Run
 * connects and then alternates between Serve, which handles events under mutex_, and a wait
 * outside the lock. Send and Receive take the same mutex from the caller's side, sharing server_
 * and the two packet queues with the thread.
 */
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/rooms/Link.h"
#include "platform/rooms/wire/Enet.h"

namespace kestrune {
namespace {

using namespace RoomWire;
using namespace std::chrono_literals;

/// ENet is served by a thread of its own, so that a long scene load neither times the link out nor blurs the arrival
/// times from which the shared clock is estimated.
class NetworkLink : public Link {
public:
    // The lambda holds its own copy of the host name, since the thread may still need it after the
    // constructor's reference has gone.
    NetworkLink(const std::string& host, int port, double speed)
        : clock_(speed), thread_([this, host, port](const std::stop_token& stop) { Run(stop, host, port); }) {}

    void Send(PacketView packet, Delivery delivery) override {
        const std::scoped_lock lock(mutex_);
        if (server_) {
            Enet::Send(*server_, packet, delivery);
            // Sends the packet now instead of leaving it for the thread's next turn, which can be
            // 10 ms away.
            enet_host_flush(server_->host);
        } else if (delivery == Delivery::Reliable) {
            // Before the connection stands, reliable packets wait here for Serve to send them;
            // others are dropped.
            unsent_.emplace_back(packet.begin(), packet.end());
        }
    }

    std::vector<Arrival> Receive() override {
        const std::scoped_lock lock(mutex_);
        return std::exchange(arrivals_, {});
    }

    bool IsDown() const override { return down_; }
    double Now() const override { return clock_(); }

private:
    void Run(const std::stop_token& stop, const std::string& name, int port) {
        const std::optional<ENetAddress> address = Enet::Resolve(name, port);
        const Enet::Host host = Enet::OpenHost(nullptr, 1);
        ENetPeer* peer = address && host ? enet_host_connect(host.get(), &*address, Enet::ChannelCount, 0) : nullptr;
        if (peer) {
            constexpr enet_uint32 ConnectTimeoutMs = 3000;
            // With both bounds at 3000 ms, an unanswered connect ends in a disconnect event after
            // about three seconds.
            enet_peer_timeout(peer, 0, ConnectTimeoutMs, ConnectTimeoutMs);
            while (!stop.stop_requested() && Serve(*host)) Enet::AwaitTraffic(*host, 10ms);
        }
        // Clearing server_ under the lock keeps a later Send from using a peer whose host is
        // destroyed when this function returns.
        const std::scoped_lock lock(mutex_);
        if (peer) enet_peer_disconnect_now(peer, 0);
        server_ = nullptr;
        down_ = true;
    }

    /// Answers false once the connection is over.
    bool Serve(ENetHost& host) {
        const std::scoped_lock lock(mutex_);
        // A timeout of 0 takes what is ready without waiting, so the lock is not held during idle
        // time.
        for (ENetEvent event; enet_host_service(&host, &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) return false;
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                server_ = event.peer;
                Enet::Configure(*server_);
                keepAlive_ = {};
                for (const Packet& packet : std::exchange(unsent_, {}))
                    Enet::Send(*server_, packet, Delivery::Reliable);
            } else {
                const Enet::ReceivedPacket packet(event.packet, enet_packet_destroy);
                arrivals_.push_back({{packet->data, packet->data + packet->dataLength}, Now()});
            }
        }
        // Until the server answers there is nothing to keep alive, and the connect timeout alone
        // decides.
        return !server_ || keepAlive_.Serve(*server_);
    }

    const Enet::WallClock clock_;
    std::mutex mutex_;
    ENetPeer* server_ = nullptr;  ///< while connected
    Enet::KeepAlive keepAlive_;
    std::vector<Packet> unsent_;
    std::vector<Arrival> arrivals_;
    std::atomic<bool> down_ = false;
    std::jthread thread_;  ///< last, so that it stops before the rest goes
};

}  // namespace

Dialer NetworkDialer(std::string host, int port, double speed) {
    return [host = std::move(host), port, speed] { return std::make_unique<NetworkLink>(host, port, speed); };
}

}  // namespace kestrune
