/*
 * Runs the built programs as child processes and judges them by exit code, output and the files
 * they leave in a temporary folder. The window tests start the game itself, one of them on a
 * virtual X screen with input from xdotool, and the driver tests feed scripts to standard input.
 * Environment variables are set before a child starts, because it inherits them.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "support/ChildProcess.h"
#include "support/Scripts.h"

// Last: its macros would clash with the headers above.
#include <X11/Xlib.h>

namespace kestrune {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The output is trimmed so that a window number can be passed on as an argument of the next
// command.
std::string Xdotool(std::vector<std::string> arguments) {
    return Trim(ChildProcess("xdotool", std::move(arguments)).ReadToEnd());
}

/// What a window manager sends when the close button is pressed.
void AskToClose(Window window) {
    // A null name opens the display in DISPLAY, which the test must have set by then.
    Display* display = XOpenDisplay(nullptr);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; closing the connection flushes it to the server.
    XCloseDisplay(display);
}

struct RealWindow : testing::Test {
    TemporaryFolder folder;
    std::filesystem::path profile = folder.Path() / "profile", log = folder.Path() / "log";

    /// Repeats `act` until the file holds the text.
    static bool Until(
        const std::filesystem::path& file, std::string_view text, const std::function<void()>& act = [] {}) {
        // This gives up after 1000 pauses of 250 ms, about 250 seconds plus the time that the
        // action takes. A file that does not exist yet counts as empty, so waiting may begin
        // before the game has made it.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (Contains(ReadFile(file).value_or(""), text)) return true;
            act();
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return false;
    }

    /// The one line that a game which cannot start prints.
    std::string FailureOf(std::vector<std::string> arguments) {
        // Without this, a line left by an earlier run could be taken for this one's.
        std::filesystem::remove(log);
        EXPECT_NE(ChildProcess("vivudevo", std::move(arguments), log).Wait(), 0);
        const std::string said = Trim(ReadFile(log).value());
        EXPECT_EQ(Split(said, '\n').size(), 1u) << said;
        return said;
    }
};

TEST_F(RealWindow, TakesClicksAndKeysAndQuitsWhenClosed) {
    ChildProcess screen("Xvfb", {"-displayfd", "1", "-screen", "0", "800x450x24", "-noreset"}, folder.Path() / "xvfb");
    // With -displayfd 1 the server picks a free display number and prints it once it is ready, so
    // reading the line also waits for the start. A line of 99 becomes :99.
    setenv("DISPLAY", (":" + screen.ReadLine().value()).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    ChildProcess game("vivudevo", {"--profile", profile, "--size", "800x450"}, log);
    ASSERT_TRUE(Until(log, "UnknownAccount")) << ReadFile(log).value_or("");
    const std::string window = Xdotool({"search", "--sync", "--name", "Vivudevo"});
    Xdotool({"windowfocus", "--sync", window});
    const auto click = [&](const char* x, const char* y) {
        Xdotool({"mousemove", "--window", window, x, y, "click", "1"});
    };

    // "Create Account", the form's four fields, and "Create Account" again. Input is queued, so none of it need wait.
    click("550", "315");
    // Each pair is the height of a field and the text for it; the last two fields take the same
    // password.
    for (const auto& [y, text] : {std::pair("195", "a@b.de"), {"218", "Ace"}, {"240", "secret"}, {"263", "secret"}}) {
        click("480", y);
        Xdotool({"type", text});
        Xdotool({"key", "Return"});
    }
    click("475", "315");
    EXPECT_TRUE(Until(profile / "preferences.json", "\"SignedUp\":1")) << ReadFile(log).value_or("");

    AskToClose(std::stoul(window));
    EXPECT_EQ(game.Wait(), 0);
    // Without a sound card the game says so once, and the sound libraries say nothing.
    const std::string said = ReadFile(log).value();
    EXPECT_THAT(said, AllOf(Not(HasSubstr("ALSA lib")), Not(HasSubstr("AL lib"))));
    // /dev/null is not a folder, so no profile can be made below it, whatever rights the user has.
    EXPECT_THAT(FailureOf({"--profile", "/dev/null/profile"}), HasSubstr("--profile"));
    screen.Signal(SIGTERM);
    screen.Wait();
}

TEST_F(RealWindow, SaysWhatToDoWhenItCannotStart) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT(FailureOf({"--profile", profile}), HasSubstr("There is no display"));
    EXPECT_THAT(FailureOf({"--size", "big"}), HasSubstr("--help"));
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameOutputAndPicture) {
    const TemporaryFolder folder;
    const auto run = [&] {
        ChildProcess driver("vivudevo-drive", {"--seed", "7", "--size", "320x180", "-"});
        driver.WriteLine(Scripts::CreateAccount("Ace") + "tap \"ACCOUNT\"\nwidgets\nstate\nshot " +
                         (folder.Path() / "shot.png").string());
        driver.CloseInput();
        // The output is drained before Wait, since a child that fills the pipe would block and
        // never exit.
        const std::string output = driver.ReadToEnd();
        EXPECT_EQ(driver.Wait(), 0);
        // Both runs write the same file, so its bytes are read here before the second run replaces
        // them.
        return std::pair(output, ReadFile(folder.Path() / "shot.png").value());
    };
    const auto first = run();
    EXPECT_THAT(first.first, HasSubstr("Player ID"));
    EXPECT_TRUE(first == run());
}

TEST(Driver, ARunWithoutAShotNeedsNoGraphics) {
    // With nowhere to find a GL driver, only a shot can fail.
    setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
    const TemporaryFolder folder;
    const auto run = [&](const std::string& script) {
        ChildProcess driver("vivudevo-drive", {"--size", "320x180", "-"}, folder.Path() / "log");
        driver.WriteLine(script);
        driver.CloseInput();
        return driver.Wait();
    };
    EXPECT_EQ(run("tap \"Play As Guest\"\nstate"), 0) << ReadFile(folder.Path() / "log").value_or("");
    EXPECT_NE(run("shot " + (folder.Path() / "shot.png").string()), 0);
    EXPECT_THAT(ReadFile(folder.Path() / "log").value_or(""), HasSubstr("OpenGL ES 3 is not available"));
}

}  // namespace
}  // namespace kestrune
