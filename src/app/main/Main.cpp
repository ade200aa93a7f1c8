/*
 * Starts the game and runs its frame loop. `main` collects the options and passes `Play` to
 * `RunProgram`. Each frame then pumps window events, steps the world by the time elapsed, moves
 * the sound to the viewpoint, draws and presents, until a quit is requested.
 */
#include <chrono>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/device/Quality.h"
#include "platform/device/Window.h"
#include "platform/scene/Loop.h"

namespace kestrune {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

int Play(const GameOptions& options, bool fullscreen) {
    using Mode = WindowOptions::Mode;
    // Declared first and so destroyed last, after the speakers and the game.
    Window window({"Vivudevo", options.width, options.height, fullscreen ? Mode::Fullscreen : Mode::Windowed});
    Game game(options);
    Graphics::RestoreQualityLevel(window.DrawsInSoftware() ? Graphics::LowestQuality : Graphics::BestQuality);
    const auto speakers = AudioDevice::Speakers();

    for (auto last = Clock::now(); !Loop::QuitRequested();) {
        const auto now = Clock::now();
        window.PumpEvents();
        // `std::exchange` yields the previous frame's start while storing this one's, so sleep and
        // drawing time count towards the next step.
        Loop::Step(Duration(now - std::exchange(last, now)).count());
        speakers->Update(game.Viewpoint());
        window.BeginDrawing();
        game.Draw();
        window.Present();
        // The wait is measured from the frame's start: at a rate of 50 a frame that took 5 ms
        // sleeps about 15 ms more. A late frame does not sleep, and a rate of 0 or less sets no
        // limit.
        if (const int rate = Graphics::TargetFrameRate(); rate > 0)
            std::this_thread::sleep_until(now + Duration(1.0 / rate));
    }
    return 0;
}

}  // namespace
}  // namespace kestrune

// What may still escape is a mistake in the options themselves, which should end the program as it does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace kestrune;
    CLI::App app("Vivudevo: build a car, cut a light, win the round.", "vivudevo");
    GameOptions options{.profile = ProfileFolder::DefaultPath()};
    bool fullscreen = false;
    AddGameOptions(app, options);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    return RunProgram(app, argc, argv, [&] { return Play(options, fullscreen); });
}
