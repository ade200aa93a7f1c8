#pragma once

#include <enet/enet.h>

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/base/RepeatedWarning.h"

namespace kestrune {

/// Counts each address's links to the rooms whose handshake is not done, over all of the port's sockets, and turns away
/// a connect past the limit before ENet spends a slot or a scan of its slots on it. Safe on any thread.
class ConnectGate {
public:
    using Counts = std::unordered_map<enet_uint32, int>;  ///< by IPv4 address

    ConnectGate(std::size_t sockets, int perAddress);

    /// Whether a connect from `address` may go on to socket `socket`, where it then counts as pending.
    bool Admit(std::size_t socket, enet_uint32 address);
    /// A handshake from `address` on socket `socket` is done, or has given way to another.
    void Ended(std::size_t socket, enet_uint32 address);
    /// What a walk of the socket's slots found pending, which also forgets the handshakes that ENet dropped.
    void Recount(std::size_t socket, Counts pending);
    /// Call it every few seconds.
    void Summarise() { turnedAway_.Summarise(); }

    /// Whether a datagram opens a link. Other datagrams name the slot that they are for.
    static bool IsConnect(const ENetHost& host);

private:
    const int perAddress_;
    std::mutex mutex_;
    std::vector<Counts> pending_;  ///< by socket
    RepeatedWarning turnedAway_;
};

}  // namespace kestrune
