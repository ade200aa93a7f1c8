#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/gallery/SkinSheets.h"
#include "content/Content.h"
#include "platform/base/Log.h"
#include "platform/device/Window.h"

int main(int count, char** arguments) {
    using namespace kestrune;
    if (count < 2 || count > 3 || arguments[1][0] == '-') {
        std::puts("vivudevo-gallery DIR [PATTERN]: draws contact sheets of the game's content into DIR");
        return count == 2 && std::string_view(arguments[1]) == "--help" ? 0 : 2;
    }
    Shielded("the gallery", [&] {
        const Window window({.mode = WindowOptions::Mode::Offscreen});
        RegisterContent();
        std::filesystem::create_directories(arguments[1]);
        WriteSkinSheets(arguments[1], count > 2 ? arguments[2] : "");
    });
    return Log::DefectCount() > 0;
}
