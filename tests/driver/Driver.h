#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "platform/base/Files.h"
#include "platform/gui/Widget.h"
#include "platform/input/Input.h"

namespace kestrune {

class Window;

struct DriverOptions {
    GameOptions game{.seed = 1};  ///< without a profile it gets a temporary one
    int fps = 60;
    bool verbose = false;  ///< also print the log's information lines
};

/// The whole game without a window, on a stepped clock. It presses what a player would press and reads what a player
/// would see. Whatever fails throws, and so does a defect logged by the game.
///
///     Driver game;
///     game.Play(R"(tap "Play As Guest"
///                  expect "Starter Car")");
///     EXPECT_EQ(Memory::GameScreen, "Main");
class Driver {
public:
    static constexpr double Patience = 10;  ///< seconds of game time

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Runs lines of the script language. A failure names its line and lists the widgets on screen.
    void Play(std::string_view script, int firstLine = 1);

    /// With a server of its own the game runs as fast as it can; with another it keeps pace with that one's clock.
    bool KeepsPace() const { return !options_.game.server.empty(); }
    Game& TheGame() { return *game_; }

    void SetFps(int fps) { options_.fps = fps; }
    void Frame();
    void Wait(double seconds);

    /// Throws "`what` within N s" when the condition does not come true in time.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = Patience);

    /// The `nth` pressable button with this text or style name, counted in drawing order.
    void Tap(std::string_view label, int nth = 1);

    // Positions are fractions of the screen, from the top left.
    void TapAt(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    void Finger(int finger, PointerEvent::Kind kind, Vec2 position);

    void Type(std::string_view text);
    void Expect(std::string_view text, double seconds = Patience);

    bool Shows(std::string_view text) const;
    std::vector<const Widget*> VisibleWidgets() const;

    /// Null when there is no such button.
    const Widget* FindButton(std::string_view label, int nth = 1) const;
    std::string DescribeWidgets() const;

    /// Binds a framebuffer of the screen's size, making the GL context if need be, and draws the frame.
    void Draw();
    void Shot(const std::filesystem::path& file);

private:
    struct Canvas;

    void KeepPace();

    DriverOptions options_;
    TemporaryFolder scratch_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Game> game_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int knownDefects_ = 0;
};

}  // namespace kestrune
