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

/// Sets the 5 s time-out and keeps ENet from thinning out the streams.
void Configure(ENetPeer& peer);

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
