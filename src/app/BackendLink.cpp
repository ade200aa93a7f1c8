#include "app/BackendLink.h"

#include "app/Game.h"
#include "platform/backend/Connection.h"
#include "platform/backend/HttpTransport.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Time.h"
#include "server/LocalServer.h"

namespace kestrune {
namespace {

/// Tuesday, 10 June 2025, 10:06 Eastern: the bracket class has just opened for qualifying.
constexpr double ScriptedDate = 1'749'567'960;

Server::Config OwnServerConfig(const GameOptions& options) {
    Server::Config config{.dataFolder = options.profile / "server", .sandboxStore = true};
    if (const auto verify = options.verifyIdentity)
        config.verifyIdentity = [verify](Backend::IdentityProvider, const std::string& token) { return verify(token); };
    if (options.seed) {
        Time::SetStartDate(ScriptedDate);
        config.clock = [] { return static_cast<std::int64_t>(Time::Unix()); };
        config.seed = options.seed;
        config.throwaway = true;
    }
    return config;
}

}  // namespace

BackendLink::BackendLink(const GameOptions& options) {
    using Backend::Pacing;
    if (options.server.empty()) {
        ownServer_ = std::make_unique<Server::LocalServer>(OwnServerConfig(options));
        Backend::Connect(ownServer_->Connect(), options.seed ? Pacing::NextFrame : Pacing::Background);
    } else {
        Backend::Connect(Backend::MakeHttpTransport(options.server), Pacing::Background);
    }
    Loop::Attach(Loop::Phase::Messages, Backend::DeliverAnswers);
}

BackendLink::~BackendLink() { Backend::Disconnect(); }

Server::LocalServer& BackendLink::OwnServer() {
    if (!ownServer_) throw std::runtime_error("the game plays on another server");
    return *ownServer_;
}

}  // namespace kestrune
