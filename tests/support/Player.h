#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "support/ChildProcess.h"

namespace kestrune {

/// A game in a process of its own, played line by line. It keeps its profile across restarts.
class Player {
public:
    /// `options` go to `vivudevo-drive`, such as {"--server", url, "--speed", "4"}. Each player gets a seed of his own.
    explicit Player(std::vector<std::string> options = {});

    /// Hands the lines over and returns at once, so that other players can act meanwhile.
    void Begin(std::string_view script);

    /// Waits for all lines handed over and gives the game's `state`. A failed line throws, with all that the game said.
    Json Finish();

    Json Play(std::string_view script);

    /// What `widgets` prints.
    std::string Widgets();

    /// Ends the game in good order and starts it again, doing `meanwhile` while it is down.
    void Restart(const std::function<void()>& meanwhile = {});

    /// Kills it, as a power cut would, and starts it again.
    void Crash();

    std::filesystem::path Profile() const { return folder_.Path() / "profile"; }

private:
    void Start();

    TemporaryFolder folder_;
    std::vector<std::string> options_;
    std::unique_ptr<ChildProcess> process_;
    std::string printed_;
};

}  // namespace kestrune
