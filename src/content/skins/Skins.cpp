/*
 * Loads a skin from folders of JSON sheets and registers skins as resources. SkinBuilder first
 * gathers the variables, templates and styles of the "theme" folder and then those of the skin's
 * own folder, so that the skin can replace what the theme set. Build runs only after that, so a
 * style may use a variable or template from a sheet that was read later. Faults are caught per
 * sheet and per style and are logged, and the rest of the skin still loads.
 */
#include "content/skins/Skins.h"

#include <algorithm>
#include <set>

#include "content/skins/ImageSources.h"
#include "content/skins/NamePattern.h"
#include "content/skins/StyleReader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/gui/Skin.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SkinPrefix = "GUI_";

// The set puts the paths in order. A directory is listed in no particular order, and the order
// matters because later sheets replace entries of earlier ones.
std::set<fs::path> SheetsIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    return files;
}

/// Gathers the sheets of one skin, and then makes its styles.
class SkinBuilder {
public:
    explicit SkinBuilder(fs::path root) : root_(std::move(root)) {}

    void ReadFolder(std::string_view folder) {
        for (const fs::path& file : SheetsIn(root_ / folder)) ReadSheet(file);
    }

    std::shared_ptr<Skin> Build(std::string_view name) const {
        auto skin = std::make_shared<Skin>(std::string(name));
        const SkinNode globals(variables_, templates_);
        for (const auto& [key, entry] : styles_) {
            // Inside the loop, so that a broken style is left out and the others are still added.
            try {
                // Sits between the globals and the style, so "@1" or "@name" is found here before
                // a global variable of that name.
                const SkinNode choices(entry.choices, globals);
                SkinNode node(entry.description, choices);
                skin->Add(ReadStyle(entry.name, node));
            } catch (const std::exception& error) {
                Log::Defect("Broken skin file {}, style \"{}\": {}", entry.file, entry.name, error.what());
            }
        }
        return skin;
    }

private:
    struct Entry {
        std::string name;
        std::string file;
        Json description;
        Json choices;  ///< the variables "@1", "@2", ... of a pattern
    };

    void ReadSheet(const fs::path& path) {
        const std::string file = path.lexically_relative(root_);
        // Marked before reading, so sheets that include each other come to an end. A sheet that is
        // included twice takes effect only at its first place.
        if (!seen_.insert(file).second) return;
        try {
            const std::optional<std::string> text = ReadFile(path);
            if (!text) throw std::runtime_error("it cannot be read");
            const Json sheet = Json::parse(*text, nullptr, true, /*ignore_comments=*/true);
            // Included sheets come first, so this sheet's own sections can replace what they set.
            for (const Json& name : Member(sheet, "include"))
                ReadSheet(root_ / "shared" / (name.get<std::string>() + ".json"));
            // Sections read before a fault stay in effect.
            for (const auto& [key, value] : sheet.items()) ReadSection(key, value, file);
        } catch (const std::exception& error) {
            Log::Defect("Broken skin file {}: {}", file, error.what());
        }
    }

    void ReadSection(const std::string& key, const Json& section, const std::string& file) {
        if (key.starts_with('@')) {
            variables_[key] = section;
        } else if (key == "templates") {
            for (const auto& [name, description] : section.items()) templates_[name] = description;
        } else if (key == "styles") {
            for (const auto& [pattern, description] : section.items()) AddStyles(pattern, description, file);
        } else if (key != "include") {
            throw SkinNode::Fault(key, "is no section of a skin file");
        }
    }

    void AddStyles(const std::string& pattern, const Json& description, const std::string& file) {
        for (const auto& [name, choices] : ExpandPattern(pattern)) {
            // For "Round{1-2}-{G,Y}" the style "Round2-G" gets "@1" as "2" and "@2" as "G".
            Json variables = {{"@name", name}};
            for (std::size_t i = 0; i < choices.size(); ++i) variables[fmt::format("@{}", i + 1)] = choices[i];
            // Keyed in lower case, so a later style replaces one whose name differs only in case.
            styles_[ToLower(name)] = {name, file, description, std::move(variables)};
            // Makes the style available to "like", with its case kept. An existing entry stays, so
            // a skin's "Button" that is "like" "Button" builds on the theme's one instead of on
            // itself. Only the description is stored: its "@1" then means the choice of the style
            // that borrows it.
            templates_.try_emplace(name, description);
        }
    }

    fs::path root_;
    std::set<std::string> seen_;
    Json variables_ = Json::object();
    Templates templates_;
    std::map<std::string, Entry> styles_;
};

}  // namespace

std::shared_ptr<Skin> LoadSkin(const fs::path& root, std::string_view name) {
    // A name without a folder gives null rather than a skin made of the theme alone.
    if (!fs::is_directory(root / name)) return nullptr;
    SkinBuilder builder(root);
    builder.ReadFolder("theme");
    builder.ReadFolder(name);
    return builder.Build(name);
}

std::vector<std::string> SkinNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(AssetPath("skins"))) {
        if (const std::string name = entry.path().filename(); name.starts_with(SkinPrefix)) names.push_back(name);
    }
    // Sorted because the directory gives its entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

void RegisterSkins() {
    Resources::Register<Skin>(std::string(SkinPrefix),
                              [](std::string_view name) { return LoadSkin(AssetPath("skins"), name); });
    RegisterArtTextures();
}

}  // namespace kestrune
