/*
 * Carries a client's requests to a server in the same process by plain calls on the asking thread.
 * The `reachable` switch comes first, then `intercept`, and what neither of them answers goes to
 * the service.
 */
#include "server/LocalServer.h"

namespace kestrune::Server {
namespace {

class LocalTransport final : public Transport {
public:
    explicit LocalTransport(LocalServer& server) : server_(server) {}

    Answer Exchange(const Request& request) override {
        if (!server_.reachable) return Answer::Unavailable();
        if (auto answer = server_.intercept ? server_.intercept(request) : std::nullopt) return *answer;
        return server_.service.Handle(request);
    }

private:
    LocalServer& server_;
};

}  // namespace

std::unique_ptr<Transport> LocalServer::Connect() { return std::make_unique<LocalTransport>(*this); }

}  // namespace kestrune::Server
