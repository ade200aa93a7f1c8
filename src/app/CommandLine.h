#pragma once

#include <functional>

#include "app/Game.h"

namespace CLI {
class App;
}

namespace kestrune {

/// Adds the options that every program with a game in it takes.
void AddGameOptions(CLI::App& app, GameOptions& options);

/// Parses the command line and calls `run`. A bad option or an exception becomes one line and a non-zero result.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run);

}  // namespace kestrune
