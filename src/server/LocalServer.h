#pragma once

#include <memory>

#include "server/Operator.h"

namespace kestrune::Server {

/// The backend inside the game's own process.
class LocalServer {
public:
    explicit LocalServer(Config config) : service(std::move(config)) {}

    /// A client's line to this server, which must outlive it.
    std::unique_ptr<Transport> Connect();

    Service service;
    Operator admin{service};

    // What can go wrong on a real network. Change these only while no other thread is asking.

    bool reachable = true;
    /// Sees each request first. An answer that it gives takes the place of the server's.
    std::function<std::optional<Answer>(const Request&)> intercept;
};

}  // namespace kestrune::Server
