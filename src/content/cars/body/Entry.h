#pragma once

#include <map>

#include "content/mesh/Curve.h"
#include "platform/base/Json.h"

namespace kestrune::Cars {

/// A value in one of the car files that knows where it came from, so that a bad one is reported by file and key.
class Entry {
public:
    Entry(Json value, std::string file, std::string key = "")
        : value_(std::move(value)), file_(std::move(file)), key_(std::move(key)) {}

    /// The entry `name` of assets/cars/library/`shelf`.json. `asker` is blamed when there is none.
    static Entry FromLibrary(const std::string& shelf, const std::string& name, const Entry& asker);

    explicit operator bool() const { return !value_.is_null(); }
    const Json& Value() const { return value_; }
    Entry operator[](const std::string& key) const;
    /// The items of a list; none if it is absent.
    std::vector<Entry> Items() const;

    /// Itself laid over the library entry that its member "like" names. A bare name stands for that entry.
    Entry Resolved(const std::string& shelf) const;

    // Without a fallback the value is required.
    float Number(std::optional<float> fallback = {}) const;
    std::string Text(std::optional<std::string> fallback = {}) const;
    bool Flag() const;
    int Count(int most, int fallback = 0) const;
    std::vector<float> Numbers(std::optional<size_t> count = {}) const;
    glm::vec2 Pair(std::optional<glm::vec2> fallback = {}) const;
    /// Either one number for each of `stations`, or a list of [z, value] pairs.
    Curve CurveOver(const std::vector<float>& stations) const;

    template <class T>
    T OneOf(const std::map<std::string, T>& choices, std::optional<std::string> fallback = {}) const {
        const auto choice = choices.find(Text(std::move(fallback)));
        if (choice == choices.end()) Fail("is not one of the known names");
        return choice->second;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Json value_;
    std::string file_, key_;
};

}  // namespace kestrune::Cars
