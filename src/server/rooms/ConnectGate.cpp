#include "server/rooms/ConnectGate.h"

#include <enet/protocol.h>

#include <fmt/format.h>

namespace kestrune {

ConnectGate::ConnectGate(std::size_t sockets, int perAddress)
    : perAddress_(perAddress),
      pending_(sockets),
      turnedAway_(fmt::format("[rooms] An address has {} connects under way, the most allowed: turning its further "
                              "connects away",
                              perAddress)) {}

bool ConnectGate::Admit(std::size_t socket, enet_uint32 address) {
    const std::scoped_lock lock(mutex_);
    int pending = 0;
    for (const Counts& counts : pending_)
        if (const auto found = counts.find(address); found != counts.end()) pending += found->second;
    if (pending < perAddress_) {
        ++pending_[socket][address];
        return true;
    }
    turnedAway_.Raise();
    return false;
}

void ConnectGate::Ended(std::size_t socket, enet_uint32 address) {
    const std::scoped_lock lock(mutex_);
    Counts& counts = pending_[socket];
    if (const auto found = counts.find(address); found != counts.end() && --found->second <= 0) counts.erase(found);
}

void ConnectGate::Recount(std::size_t socket, Counts pending) {
    const std::scoped_lock lock(mutex_);
    pending_[socket] = std::move(pending);
}

bool ConnectGate::IsConnect(const ENetHost& host) {
    // The header is the peer id with its flags, in network order, and the time of sending if its flag says so; the
    // first command follows. What is too short for that, or compressed, ENet drops by itself.
    const std::size_t length = host.receivedDataLength;
    const enet_uint8* data = host.receivedData;
    if (length < 2) return false;
    const int peer = data[0] << 8 | data[1];
    if ((peer & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) !=
            ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        peer & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)
        return false;
    const std::size_t command = peer & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2;
    return length > command && (data[command] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

}  // namespace kestrune
