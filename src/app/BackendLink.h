#pragma once

#include <memory>

namespace kestrune {

struct GameOptions;
namespace Server {
class LocalServer;
}

/// Connects the backend's client to the server that the options name, or to one of its own in the profile.
class BackendLink {
public:
    explicit BackendLink(const GameOptions& options);
    /// Waits for the last requests to be sent.
    ~BackendLink();

    /// Throws when the game plays on another server.
    Server::LocalServer& OwnServer();

private:
    std::unique_ptr<Server::LocalServer> ownServer_;
};

}  // namespace kestrune
