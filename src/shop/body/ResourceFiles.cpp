/*
 * Tells which optional models and textures exist by searching a list of names. ResourceFiles loads
 * that list once, Parse reads it from JSON, and the queries narrow the names by prefix and take
 * the numbers out with RE2. A missing or unreadable list acts as an empty one, so counts become 0
 * and lists come back empty.
 */
#include "shop/body/ResourceFiles.h"

#include <re2/re2.h>

#include <algorithm>

#include "carbuild/BuildQueries.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

// The view filters lazily, after this function has returned, so it keeps its own copy of the
// prefix. It still refers to the names in files, which must outlive it.
auto NamesUnder(const FileNameInfo& files, std::string prefix) {
    return files.fileNames | std::views::filter([prefix](const std::string& name) { return name.starts_with(prefix); });
}

/// The number in the pattern's group, for each name that begins with the prefix and holds the pattern.
std::vector<int> Numbers(const FileNameInfo& files, const std::string& prefix, const RE2& pattern) {
    std::vector<int> numbers;
    for (const std::string& name : NamesUnder(files, prefix)) {
        // The pattern may match anywhere in the name. A number too large for an int fails the
        // match, and the name is skipped.
        if (int number = 0; RE2::PartialMatch(name, pattern, &number)) numbers.push_back(number);
    }
    return numbers;
}

// The maximum of an empty range is undefined, so no numbers means 0.
int Highest(const std::vector<int>& numbers) { return numbers.empty() ? 0 : std::ranges::max(numbers); }

FileNameInfo LoadResourceFiles() {
    const auto text = Resources::TryLoad<std::string>("FileNames");
    if (!text) Log::Warning("There is no list of optional resources");
    return text ? FileNameInfo::Parse(*text) : FileNameInfo();
}

}  // namespace

// The closing slash keeps body 10 from taking in the names of body 100.
std::string BodyFolder(int bodyID) { return fmt::format("Vehicles/{:02}/", bodyID); }

std::string Accessory::ModelName() const {
    // The unique id comes before the menu's, as in Accessory_12_3_Default; the pattern in
    // ReadAvailableAccessories reads them in this order.
    return fmt::format("Accessory_{}_{}{}", unique_id, accessory_id, isDefault ? "_Default" : "");
}

FileNameInfo FileNameInfo::Parse(std::string_view json) {
    FileNameInfo files;
    const Json record = ParseJson(json).value_or(Json());
    for (const Json& entry : Member(record, "fileNames")) {
        // Entries that are not strings are passed over.
        if (auto name = As<std::string>(entry)) files.fileNames.push_back(std::move(*name));
    }
    return files;
}

int FileNameInfo::GetHoodAmount(int bodyID) const {
    // Names with Hood2 and Hood5Open give 5, although only two files are listed.
    return Highest(Numbers(*this, BodyFolder(bodyID) + "Hood", R"(Hood(\d+))"));
}
int FileNameInfo::GetWingAmount(int bodyID) const {
    return Highest(Numbers(*this, BodyFolder(bodyID) + "Wing", R"(Wing(\d+))"));
}
int FileNameInfo::LetteringCount() const { return Highest(Numbers(*this, "Lettering/Lettering", R"(Lettering(\d+))")); }

std::vector<int> FileNameInfo::LetteringIcons() const {
    return Numbers(*this, "Lettering/Lettering", R"(Lettering(\d+)Icon)");
}
std::vector<int> FileNameInfo::BuilderTextures() const {
    return Numbers(*this, "BuilderTextures/Builder", R"(Builder(\d+))");
}

std::vector<Accessory> FileNameInfo::ReadAvailableAccessories(int bodyID) const {
    static const RE2 Pattern(R"(Accessory_(\d+)_(\d+)(_Default)?)");
    std::vector<Accessory> accessories;
    for (const std::string& name : NamesUnder(*this, BodyFolder(bodyID) + "Accessory")) {
        Accessory accessory;
        std::string mark;
        // When the optional group is absent, RE2 leaves mark empty, which is how a non-default
        // accessory is told apart.
        if (!RE2::PartialMatch(name, Pattern, &accessory.unique_id, &accessory.accessory_id, &mark)) continue;
        accessory.isDefault = !mark.empty();
        accessories.push_back(accessory);
    }
    return accessories;
}

OpenHoods FileNameInfo::DetermineOpenHoodAvailability(int bodyID, int hoodID) const {
    OpenHoods hoods;
    // "Open" must follow the id directly, so hood 1 does not pick up Hood12Open.
    for (const std::string& name : NamesUnder(*this, fmt::format("{}Hood{}Open", BodyFolder(bodyID), hoodID))) {
        (Contains(name, "Flat") ? hoods.hasOpenFlatHood : hoods.hasOpenHood) = true;
    }
    return hoods;
}

const FileNameInfo& ResourceFiles() {
    // Initialised by the first call and kept from then on, so the references handed out stay valid
    // while the program runs.
    static const FileNameInfo Files = LoadResourceFiles();
    return Files;
}

std::vector<Accessory> BuildQueries::GetPossibleVehicleAccessories(int bodyID) {
    return ResourceFiles().ReadAvailableAccessories(bodyID);
}

}  // namespace kestrune
