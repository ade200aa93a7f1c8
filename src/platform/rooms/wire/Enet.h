#pragma once

#include <enet/enet.h>

#include <chrono>
#include <memory>

#include "platform/rooms/wire/Messages.h"

/// What both ends of a room connection agree on about ENet.
namespace kestrune::Enet {

inline constexpr std::size_t ChannelCount = 2;

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
using ReceivedPacket = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

/// Empty when the name does not resolve. May block.
std::optional<ENetAddress> Resolve(const std::string& host, int port);

/// A host that listens on `address`, or one that only dials out without it. Empty when there is no socket for it.
Host OpenHost(const ENetAddress* address, std::size_t maxPeers);

/// Moves ENet's own time-out far behind that of `KeepAlive`, and keeps ENet from thinning out the streams.
void Configure(ENetPeer& peer);

/// Keeps a lossy but living line up, and ends a silent one after 5 s. ENet's own time-out does neither well: it pings
/// only while nothing reliable is in flight, and waits twice as long before each resend of a lost command, so one
/// command lost a few times running ends the line once a wait passes the time-out, however well the rest gets through.
/// The slower the round trip, the fewer tries that leaves. Here a fresh ping goes out whenever the peer has been quiet
/// for a quarter of a second, and only 5 s without any acknowledgement ends the line.
class KeepAlive {
public:
    /// Call it after each service of a connected peer, at least every 50 ms. Answers false once it has fallen silent.
    bool Serve(ENetPeer& peer);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point heardAt_ = Clock::now(), pingedAt_ = heardAt_;
    enet_uint32 acknowledgedAt_ = 0;  ///< ENet's time of the peer's last acknowledgement
};

void Send(ENetPeer& peer, RoomWire::PacketView packet, RoomWire::Delivery delivery);

/// Waits until the host's socket has something to read, at most for `limit`.
void AwaitTraffic(const ENetHost& host, std::chrono::milliseconds limit);

/// Seconds of wall time since its construction, times `speed`.
class WallClock {
public:
    explicit WallClock(double speed) : speed_(speed) {}
    double operator()() const { return speed_ * std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    double speed_;
    Clock::time_point start_ = Clock::now();
};

}  // namespace kestrune::Enet
