/*
 * Wraps the ENet calls that both ends of a room connection share. Resolve and OpenHost set up a
 * host, Configure prepares a peer, and KeepAlive then decides by its own timer whether that peer
 * is still there.
 */
#include "platform/rooms/wire/Enet.h"

namespace kestrune::Enet {

std::optional<ENetAddress> Resolve(const std::string& host, int port) {
    ENetAddress address{.port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return address;
}

Host OpenHost(const ENetAddress* address, std::size_t maxPeers) {
    constexpr std::size_t MaxWaitingBytes = 1024 * 1024;  // of one peer
    // ENet is started once, by the first call, and if that fails every later host is empty too.
    static const bool ready = enet_initialize() == 0;
    Host host(ready ? enet_host_create(address, maxPeers, ChannelCount, 0, 0) : nullptr, enet_host_destroy);
    if (host) {
        host->maximumPacketSize = RoomWire::MaxNoticeBytes;
        host->maximumWaitingData = MaxWaitingBytes;
    }
    return host;
}

void Configure(ENetPeer& peer) {
    constexpr enet_uint32 BackstopMs = 60000;
    enet_peer_timeout(&peer, 0, BackstopMs, BackstopMs);
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

bool KeepAlive::Serve(ENetPeer& peer) {
    using namespace std::chrono_literals;
    constexpr auto Quiet = 250ms;  // a little more than the round trip of a slow line
    constexpr auto Silence = 5s;
    const auto now = Clock::now();
    // The peer acknowledges a ping, which moves lastReceiveTime. With nothing heard since 0 ms,
    // pings go out from 250 ms on, at least 250 ms apart, and at 5000 ms the line ends.
    if (peer.lastReceiveTime != acknowledgedAt_) {
        acknowledgedAt_ = peer.lastReceiveTime;
        heardAt_ = now;
    }
    if (now - heardAt_ >= Silence) return false;
    if (now - heardAt_ >= Quiet && now - pingedAt_ >= Quiet) {
        enet_peer_ping(&peer);
        pingedAt_ = now;
    }
    return true;
}

void Send(ENetPeer& peer, RoomWire::PacketView packet, RoomWire::Delivery delivery) {
    const bool reliable = delivery == RoomWire::Delivery::Reliable;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(),
                                          reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    // ENet owns the packet only after a successful send, so a failed one is freed here. The
    // delivery's value is also the channel and must stay below ChannelCount.
    if (copy && enet_peer_send(&peer, static_cast<enet_uint8>(delivery), copy) != 0) enet_packet_destroy(copy);
}

void AwaitTraffic(const ENetHost& host, std::chrono::milliseconds limit) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(host.socket, &condition, static_cast<enet_uint32>(limit.count()));
}

}  // namespace kestrune::Enet
