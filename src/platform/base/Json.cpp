/*
 * Reads and writes JSON text and gives checked access to single values. ParseJson measures the
 * nesting before the library builds a document, and reports malformed text as an empty result.
 * Member answers a missing key with null, which As turns into an empty optional, so the header's
 * Read can chain the two.
 */
#include "platform/base/Json.h"

#include "platform/base/Format.h"

#include <utility>

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace kestrune {
namespace {

/// Copying and printing recurse, so an unbounded depth would overflow the stack.
constexpr int MaxDepth = 64;

// Brackets inside strings do not count. Their kinds are not matched here, since the parser rejects
// a mismatch itself.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

template <class T, class Stored>
std::optional<T> Narrowed(Stored value) {
    // A number that does not fit is refused, not wrapped: 3000000000 read as int is empty.
    if (!std::in_range<T>(value)) return {};
    return static_cast<T>(value);
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) return {};
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return {};
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string ToAsciiText(const Json& json) { return json.dump(-1, ' ', true, Json::error_handler_t::replace); }

// Goes through the shown text, so 7.15f is stored as 7.15 and not 7.150000095367432. Infinities
// and not-a-number become 0.
Json NumberAsShown(float value) { return ParseDouble(Format(value)).value_or(0); }

const Json& Member(const Json& object, std::string_view key) {
    // Static, because the result is a reference. A member that is found lives only as long as its
    // object.
    static const Json absent;
    if (!object.is_object()) return absent;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
        if (name == key) return value;
    return absent;
}

template <class T>
std::optional<T> As(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // Unsigned comes first because is_number_integer is true for it as well, and reading a
        // huge value as int64_t would turn it negative.
        if (value.is_number_unsigned()) return Narrowed<T>(value.get<uint64_t>());
        if (value.is_number_integer()) return Narrowed<T>(value.get<int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) return value.get<T>();
    } else {
        if (value.is_string()) return value.get<T>();
    }
    return {};
}

// The template is defined only here, so a further type needs its own line to link.
template std::optional<bool> As(const Json&);
template std::optional<int> As(const Json&);
template std::optional<int64_t> As(const Json&);
template std::optional<float> As(const Json&);
template std::optional<double> As(const Json&);
template std::optional<std::string> As(const Json&);

}  // namespace kestrune
