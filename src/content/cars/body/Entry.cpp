/*
 * Reads values out of JSON and throws an error that names the file and key when one doesn't fit.
 * An `Entry` carries its value along with both names, and indexing or listing it extends the key.
 * A missing key gives an empty entry, and the method that reads it decides between a fallback and
 * a failure. `Resolved` must be called before reading an entry that may borrow from a library.
 */
#include "content/cars/body/Entry.h"

#include <fmt/format.h>

#include "platform/base/Files.h"

namespace kestrune::Cars {

Entry Entry::FromLibrary(const std::string& shelf, const std::string& name, const Entry& asker) {
    // Keeps parsed shelves for the life of the program. One that fails is not stored, as `Fail`
    // throws first.
    static std::map<std::string, Json> shelves;
    const std::string file = "cars/library/" + shelf + ".json";
    if (!shelves.contains(shelf)) {
        const auto parsed = ParseJson(ReadFile(AssetPath(file)).value_or(""));
        // The blame goes to the entry that asked, since that is where the name was written.
        if (!parsed) asker.Fail(fmt::format("needs {}, which is missing or is not JSON", file));
        shelves[shelf] = *parsed;
    }
    Entry entry(Member(shelves[shelf], name), file, name);
    if (!entry) asker.Fail(fmt::format("names \"{}\", which is not in {}", name, file));
    return entry;
}

Entry Entry::operator[](const std::string& key) const {
    return {Member(value_, key), file_, key_.empty() ? key : key_ + "." + key};
}

std::vector<Entry> Entry::Items() const {
    if (*this && !value_.is_array()) Fail("must be a list");
    std::vector<Entry> items;
    // The size before adding is the item's index, so keys read `doors[0]`, `doors[1]`.
    for (const Json& item : value_) items.emplace_back(item, file_, fmt::format("{}[{}]", key_, items.size()));
    return items;
}

Entry Entry::Resolved(const std::string& shelf) const {
    if (value_.is_string()) return FromLibrary(shelf, Text(), *this).Resolved(shelf);
    const Entry like = (*this)["like"];
    if (!like) return *this;
    // The base is resolved first, so it may have a base of its own. Members then replace whole
    // values: a nested object is not merged with the base's.
    Json merged = FromLibrary(shelf, like.Text(), like).Resolved(shelf).value_;
    for (const auto& [key, value] : value_.items()) merged[key] = value;
    return {merged, file_, key_};
}

float Entry::Number(std::optional<float> fallback) const {
    // The fallback is for a missing value only. One of the wrong type still fails.
    const auto number = *this ? As<float>(value_) : fallback;
    if (!number) Fail("must be a number");
    return *number;
}

std::string Entry::Text(std::optional<std::string> fallback) const {
    const auto text = *this ? As<std::string>(value_) : std::move(fallback);
    if (!text) Fail("must be a text");
    return *text;
}

bool Entry::Flag() const {
    if (*this && !value_.is_boolean()) Fail("must be true or false");
    return value_ == true;
}

int Entry::Count(int most, int fallback) const {
    // A value that can't be read becomes -1 and fails the range check, which the fallback must
    // pass too.
    const int count = *this ? As<int>(value_).value_or(-1) : fallback;
    if (count < 0 || count > most) Fail(fmt::format("must be a whole number from 0 to {}", most));
    return count;
}

std::vector<float> Entry::Numbers(std::optional<size_t> count) const {
    std::vector<float> numbers;
    for (const Entry& item : Items()) numbers.push_back(item.Number());
    if (count && numbers.size() != *count) Fail(fmt::format("must list {} numbers", *count));
    return numbers;
}

glm::vec2 Entry::Pair(std::optional<glm::vec2> fallback) const {
    if (!*this && fallback) return *fallback;
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

Curve Entry::CurveOver(const std::vector<float>& stations) const {
    Curve curve;
    // Takes either pairs of station and value, or one value per given station: [5, 6] over
    // stations 0 and 2 gives (0, 5) and (2, 6).
    if (value_.is_array() && !value_.empty() && value_[0].is_array()) {
        for (const Entry& key : Items()) curve.keys.push_back(key.Pair());
    } else {
        for (const float value : Numbers(stations.size())) curve.keys.emplace_back(stations[curve.keys.size()], value);
    }
    // Equal stations count as going back, so the keys of a curve strictly increase.
    const auto goesBack = [](glm::vec2 a, glm::vec2 b) { return a.x >= b.x; };
    if (std::ranges::adjacent_find(curve.keys, goesBack) != curve.keys.end()) Fail("must run from nose to tail");
    return curve;
}

// Never returns, which lets callers use their value right after the check.
void Entry::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: \"{}\" {}", file_, key_, problem));
}

}  // namespace kestrune::Cars
