#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// An add-on of a body, such as a bumper or a roof.
struct Accessory {
    int accessory_id = 0;  ///< its menu, of which one accessory shows at a time
    int unique_id = 0;     ///< within its body
    bool isDefault = false;

    /// The model's name in its body's folder.
    std::string ModelName() const;
    bool operator==(const Accessory&) const = default;
};

/// Which of a hood's cut-away forms exist.
struct OpenHoods {
    bool hasOpenHood = false;
    bool hasOpenFlatHood = false;
};

/// "Vehicles/07/"
std::string BodyFolder(int bodyID);

/// The optional resources that ship with the game. Resources cannot be listed, so "FileNames" names them.
struct FileNameInfo {
    std::vector<std::string> fileNames;

    /// Without the member "fileNames" the list is empty.
    static FileNameInfo Parse(std::string_view json);

    // A count is the highest id, not the number of files.
    int GetHoodAmount(int bodyID) const;
    int GetWingAmount(int bodyID) const;
    int LetteringCount() const;

    // In the order of the list.
    std::vector<Accessory> ReadAvailableAccessories(int bodyID) const;
    std::vector<int> LetteringIcons() const;
    std::vector<int> BuilderTextures() const;

    OpenHoods DetermineOpenHoodAvailability(int bodyID, int hoodID) const;
};

/// The game's own list, read on first use.
const FileNameInfo& ResourceFiles();

}  // namespace kestrune
