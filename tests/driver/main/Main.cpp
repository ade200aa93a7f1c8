/*
 * Plays a driver script, read whole from a file or line by line from standard input. main binds
 * the options and the script's path to variables, and the closure given to RunProgram captures
 * both by reference and passes them to Drive. Drive lets a file's first line change the options
 * before it builds the Driver, which takes them in its constructor.
 */
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "driver/Commands.h"
#include "driver/Driver.h"

namespace kestrune {
namespace {

constexpr std::string_view OptionsMark = "# options:";

const std::map<std::string, DeviceKind> Devices = {
    {"desktop", DeviceKind::Desktop}, {"android", DeviceKind::Android}, {"ios", DeviceKind::Ios}};

// The zero timeout makes poll return at once. A hang-up or an error also counts as waiting, and
// the read that follows finds out which it was.
bool InputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return poll(&input, 1, 0) != 0;
}

/// Plays each line as it arrives. Meanwhile a game that shares a server with others goes on; a solo game stands still.
void PlayStandardInput(Driver& driver) {
    std::string line;
    for (int number = 1;;) {
        while (driver.KeepsPace() && !InputWaiting()) driver.Frame();
        // Takes one byte at a time, unbuffered: bytes held back in a buffer would be hidden from
        // poll, and a line that had arrived would go unplayed.
        char next = 0;
        const bool ended = read(STDIN_FILENO, &next, 1) != 1;
        if (ended || next == '\n')
            driver.Play(std::exchange(line, {}), number++);
        else
            line += next;
        if (ended) return;
    }
}

void AddDriverOptions(CLI::App& app, DriverOptions& options) {
    AddGameOptions(app, options.game);
    app.add_option("--device", options.game.device, "desktop, android or ios")
        ->transform(CLI::CheckedTransformer(Devices).description(""))
        ->type_name("KIND");
    app.add_option("--seed", options.game.seed, "Seed of all chance (1)");
    app.add_option("--fps", options.fps, "Frames a second of game time (60)")->check(CLI::Range(5, 1000));
    app.add_option("--speed", options.game.speed, "Quickens the clock, as on the server")
        ->check(CLI::Range(0.1, 1000.0));
    app.add_flag("--verbose", options.verbose, "Print the whole log");
}

int Drive(DriverOptions options, const std::string& path) {
    const auto script = path == "-" ? std::string() : ReadFile(path);
    if (!script) throw std::runtime_error("Cannot read the script " + path);
    if (script->starts_with(OptionsMark)) {
        CLI::App header;
        AddDriverOptions(header, options);
        // Without a line feed, find gives npos and the whole text is the header. An option named
        // here replaces the command line's value; the others keep theirs.
        header.parse(script->substr(0, script->find('\n')).substr(OptionsMark.size()));
    }

    Driver driver(options);
    if (path == "-")
        PlayStandardInput(driver);
    else
        driver.Play(*script);
    return 0;
}

}  // namespace
}  // namespace kestrune

int main(int argc, char** argv) {
    using namespace kestrune;
    CLI::App app("Plays Vivudevo without a window, from a script.", "vivudevo-drive");
    DriverOptions options;
    std::string script;
    AddDriverOptions(app, options);
    app.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    app.footer("A file's first line may be \"# options: ...\". Commands:\n" + DescribeCommands());
    return RunProgram(app, argc, argv, [&] { return Drive(options, script); });
}
