#pragma once

#include <memory>
#include <string>

#include "server/Config.h"

namespace kestrune {

/// The room core on a UDP port, served by threads of its own until this is destroyed.
class RoomServer {
public:
    /// Port 0 takes any free one. `speed` quickens the shared clock. Throws when it cannot listen.
    RoomServer(const std::string& host, int port, double speed = 1, const Server::Limits& limits = {});
    ~RoomServer();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kestrune
