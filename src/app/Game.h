#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/BackendLink.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileFolder.h"
#include "platform/gui/GuiPainter.h"
#include "platform/scene/Math.h"

namespace kestrune {

struct GameOptions {
    std::filesystem::path profile;
    std::string server;  ///< empty: the server's code runs inside this process
    int width = 1280, height = 720;
    DeviceKind device = DeviceKind::Desktop;

    /// Makes a scripted run: chance follows the seed, and with the server inside the process so do the date and the
    /// frame on which each answer arrives.
    std::optional<uint64_t> seed;

    /// How much faster than real time the clocks of a scripted run and of its server go.
    double speed = 1;

    /// For the server inside the process: whose a sign-in provider's token is, if it is genuine.
    std::function<std::optional<std::string>(const std::string& token)> verifyIdentity;
};

/// The engine, the content and the game put together, about to show the first scene. `Loop::Step` plays it.
/// The game's state is static, so a process holds one, once.
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    /// Draws the scene and the GUI into the bound framebuffer.
    void Draw();

    /// Where the player sees and hears from.
    Pose Viewpoint() const;

    /// The backend inside this process. Throws when the game plays on another.
    Server::LocalServer& OwnServer() { return backend_.OwnServer(); }

private:
    ProfileFolder profile_;
    BackendLink backend_;
    GuiPainter painter_;
};

}  // namespace kestrune
