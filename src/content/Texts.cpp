/*
 * Registers makers that read text resources from asset files.
 */
#include "content/Texts.h"

#include "platform/base/Files.h"
#include "platform/scene/Resources.h"

namespace kestrune {

void RegisterTexts() {
    for (const char* family : {"Languages/", "English", "RandomNameGeneratorTextFiles/", "BadWords"}) {
        Resources::Register<std::string>(family, [](std::string_view path) {
            // "Languages/X" reads texts/X.txt. Without a slash, `rfind` gives npos, and adding 1
            // wraps to 0, which keeps the whole path. An unreadable file gives null.
            const auto text = ReadFile(AssetPath("texts/" + std::string(path.substr(path.rfind('/') + 1)) + ".txt"));
            return text ? std::make_shared<std::string>(*text) : nullptr;
        });
    }
    Resources::Register<std::string>("DealershipPresets", [](std::string_view) {
        return std::make_shared<std::string>(ReadAsset("cars/presets.json"));
    });
}

}  // namespace kestrune
