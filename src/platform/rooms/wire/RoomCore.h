#pragma once

#include <functional>
#include <memory>

#include "platform/rooms/wire/Messages.h"

namespace kestrune {

/// The room service's rules, free of sockets. It serves offline mode, the game's own process and the server.
class RoomCore {
public:
    /// The transport's end of one client. Neither call may re-enter the core.
    class Peer {
    public:
        virtual ~Peer() = default;
        virtual void Deliver(RoomWire::PacketView packet, RoomWire::Delivery delivery) = 0;
        /// The client broke a limit. The core has already forgotten it.
        virtual void Expel() = 0;
    };

    /// `clock` gives the seconds since the transport started.
    explicit RoomCore(std::function<double()> clock);
    ~RoomCore();

    void Connect(Peer& peer);
    void Receive(Peer& peer, RoomWire::PacketView packet);
    void Disconnect(Peer& peer);

    /// Tells the clients in the lobby what changed since the last call. Batching is the caller's choice.
    void PublishLobby();

private:
    class Service;
    std::unique_ptr<Service> service_;
};

}  // namespace kestrune
