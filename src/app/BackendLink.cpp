#include "app/BackendLink.h"

#include "app/Game.h"
#include "carbuild/GarageSaves.h"
#include "core/LangResolver.h"
#include "core/Overlays.h"
#include "platform/backend/Connection.h"
#include "platform/backend/HttpTransport.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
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

/// The first name beside `folder` that is free: FOLDER.damaged, then FOLDER.damaged.2 and so on.
std::filesystem::path AsideOf(const std::filesystem::path& folder) {
    return FirstFreePath(folder.string() + Preferences::DamagedSuffix);
}

/// Data that its server cannot open is kept aside whole, as damaged preferences are, and a new server starts on none.
/// The account is gone with it, so the device's copy of the garage is all that is left of the player's cars.
std::unique_ptr<Server::LocalServer> MakeOwnServer(const GameOptions& options) {
    const Server::Config config = OwnServerConfig(options);
    try {
        return std::make_unique<Server::LocalServer>(config);
    } catch (const Server::WrittenByNewerVersion&) {
        throw;
    } catch (const Server::StorageFailure& failure) {
        // A full disk must not cost the player his account: the data stays where it is for the next start.
        if (!failure.InTheFile()) throw;
        const std::filesystem::path aside = AsideOf(config.dataFolder);
        std::filesystem::rename(config.dataFolder, aside);
        Log::Error("The game's own server cannot read its data ({}), which is kept as {}", failure.what(),
                   aside.string());
        GarageSaves::serverDataLost = true;
        // The folder by its name alone: a whole path would not fit the box.
        InfoMessageHandler::Tell(fmt::format(
            fmt::runtime(Tr("The game's saved data on this device was damaged. It is kept in the game's profile as "
                            "{}, and a new account starts with the garage saved on this device. Gold, and anything "
                            "else that only the damaged data held, is not in it.")),
            aside.filename().string()));
        return std::make_unique<Server::LocalServer>(config);
    }
}

}  // namespace

BackendLink::BackendLink(const GameOptions& options) {
    using Backend::Pacing;
    if (options.server.empty()) {
        ownServer_ = MakeOwnServer(options);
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
