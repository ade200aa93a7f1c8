#pragma once

#include <functional>
#include <memory>

#include "platform/rooms/wire/Messages.h"

namespace kestrune {

/// A client's connection to a room core. It can be written to from the start, and hangs up when destroyed.
class Link {
public:
    struct Arrival {
        RoomWire::Packet packet;
        double time = 0;  ///< by `Now`
    };

    virtual ~Link() = default;
    virtual void Send(RoomWire::PacketView packet, RoomWire::Delivery delivery) = 0;
    /// Everything that came since the last call.
    virtual std::vector<Arrival> Receive() = 0;
    /// The other end never answered, fell silent or hung up.
    virtual bool IsDown() const = 0;
    /// Seconds on a local clock that runs as fast as the server's.
    virtual double Now() const = 0;
};

/// Opens a new link each time it is called.
using Dialer = std::function<std::unique_ptr<Link>()>;

/// Dials a room core of its own in this process, which runs on `clock`.
Dialer LocalDialer(std::function<double()> clock);

/// Dials a server over UDP. `speed` is that of the server's clock.
Dialer NetworkDialer(std::string host, int port, double speed = 1);

}  // namespace kestrune
