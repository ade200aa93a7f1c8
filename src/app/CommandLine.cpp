/*
 * Turns the command line into GameOptions and failures into exit codes. AddGameOptions registers
 * the options, and RunProgram parses them before it calls the program itself.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace kestrune {
namespace {

constexpr int SmallestSide = 180, LargestSide = 8192;

// An unreadable number becomes 0 and so fails the lower limit. The count of parts needs its own
// test, because a lone 720 is both front and back and would pass as 720 by 720.
void ReadSize(const std::string& text, GameOptions& options) {
    const auto sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    // Sorting the sides lets one pair of limits serve upright screens too, such as 720x1280.
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < SmallestSide || longer > LargestSide)
        throw CLI::ValidationError("--size", fmt::format("give WxH with sides of {} to {}", SmallestSide, LargestSide));
}

// CLI11 takes an empty result as valid and any other text as the error.
std::string CheckAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "give an address like http://HOST:PORT";
}

}  // namespace

// The options are filled in during parsing, so they must outlive the app's parse.
void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--profile", options.profile, "Folder for preferences, device id and credentials")->type_name("DIR");
    app.add_option("--server", options.server, "A vivudevo-server to play on; without it the game runs its own")
        ->type_name("URL")
        ->check(CheckAddress);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "Screen size (1280x720)")
        ->type_name("WxH");
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}; see --help.\n", app.get_name(), error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 1;
    }
}

}  // namespace kestrune
