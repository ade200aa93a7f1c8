/*
 * Draws the contact sheets into PNG files and prints the path of each car, layer or model page.
 * `main` parses the options and sets the shared paint, then `DrawGallery` opens an offscreen
 * window, registers the content, and filters, pages and saves every registered sheet. The skin
 * sheets follow with the same pattern. The exit code is 1 for a bad pattern, an exception while
 * drawing or a logged defect.
 */
#include <fmt/format.h>
#include <re2/re2.h>
#include <CLI/CLI.hpp>

#include "app/gallery/Sheet.h"
#include "app/gallery/SkinSheets.h"
#include "content/Content.h"
#include "platform/base/Log.h"
#include "platform/device/Window.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

struct GalleryOptions {
    std::filesystem::path folder;
    std::string pattern;
    PictureSetup setup{.width = 400, .height = 190, .yaw = -42, .pitch = 12};
    int columns = 5, rows = 5;
};

int DrawGallery(const GalleryOptions& options) {
    const RE2 pattern(options.pattern);
    if (!pattern.ok()) return 1;
    // Declared before the drawing and alive until the function returns, because rendering needs
    // its GL context. Its size has no bearing on the tiles, which take theirs from the options.
    const Window window({.width = 16, .height = 16, .mode = WindowOptions::Mode::Offscreen});
    RegisterContent();
    std::filesystem::create_directories(options.folder);
    for (const Sheet& sheet : Sheet::All()) {
        std::vector<Tile> tiles = sheet.tiles();
        // The match may lie anywhere in SHEET/CAPTION, and an empty pattern keeps everything.
        // Filtering comes before paging, so the pages have no gaps.
        std::erase_if(tiles,
                      [&](const Tile& tile) { return !RE2::PartialMatch(sheet.name + "/" + tile.caption, pattern); });
        const size_t perPage = options.columns * options.rows;
        // With 5 by 5 tiles a page, 60 tiles make pages of 25, 25 and 10, numbered from 1. A sheet
        // with no tiles left writes no file.
        for (size_t first = 0; first < tiles.size(); first += perPage) {
            const auto file = options.folder / fmt::format("{}-{}.png", sheet.name, first / perPage + 1);
            const auto page = std::span(tiles).subspan(first, std::min(perPage, tiles.size() - first));
            DrawSheet(page, options.setup, options.columns).SavePng(file);
            fmt::print("{}\n", file.string());
        }
    }
    WriteSkinSheets(options.folder, options.pattern);
    // Empties the world while the window still exists.
    World::Clear();
    return Log::DefectCount() > 0;
}

}  // namespace
}  // namespace kestrune

// What may still escape is a mistake in the options themselves, which should end the program as it does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    kestrune::GalleryOptions options;
    CLI::App app("Draws contact sheets of the game's models, textures and styles.");
    app.option_defaults()->always_capture_default();
    app.add_option("DIR", options.folder, "Where the sheets go")->required();
    app.add_option("PATTERN", options.pattern, "A regular expression for SHEET/CAPTION, or for \"skin SKIN STYLE\"");
    app.add_option("--width", options.setup.width, "Of a tile")->check(CLI::Range(32, 2048));
    app.add_option("--height", options.setup.height, "Of a tile")->check(CLI::Range(32, 2048));
    app.add_option("--columns", options.columns)->check(CLI::Range(1, 32));
    app.add_option("--rows", options.rows, "On one page")->check(CLI::Range(1, 32));
    app.add_option("--yaw", options.setup.yaw, "Degrees: 0 looks at the front, 180 at the back");
    app.add_option("--pitch", options.setup.pitch, "Degrees above the horizon");
    app.add_option("--quality", options.setup.quality)->check(CLI::Range(0, 2));
    std::string paint;
    app.add_option("--paint", paint, "One body colour for all cars, as RRGGBB")->check([](const std::string& text) {
        // An empty string tells CLI11 that the value is valid; other text is the error message.
        return text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos ? "" : "not RRGGBB";
    });
    // This macro returns from `main` on a parse error and also after printing the help.
    CLI11_PARSE(app, argc, argv);
    // Has to come before `DrawGallery`, where the car sheets read the paint as they make their
    // tiles.
    if (!paint.empty()) kestrune::SamePaint = kestrune::Color::Hex(std::stoul(paint, nullptr, 16));
    try {
        return kestrune::DrawGallery(options);
    } catch (const std::exception& error) {
        kestrune::Log::Error("{}", error.what());
        return 1;
    }
}
