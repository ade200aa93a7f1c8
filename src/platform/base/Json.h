#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/JsonFwd.h"

// The heavy members are compiled once, in Json.cpp.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace kestrune {

/// Empty for malformed text and for nesting deeper than any real document.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text. Broken UTF-8 is replaced, never thrown on.
std::string ToText(const Json& json);

/// Like `ToText`, with every character beyond ASCII written as a \u escape.
std::string ToAsciiText(const Json& json);

/// The float as it reads (7.15), without the digits that widening it to a double would add.
Json NumberAsShown(float value);

/// The member, or null when `object` is no object or lacks it.
const Json& Member(const Json& object, std::string_view key);

/// The value if it has this type and fits. T is bool, int, int64_t, float, double or std::string.
template <class T>
std::optional<T> As(const Json& value);

/// A checked read of outside data: `Read<int>(car, "Count").value_or(0)`.
template <class T>
std::optional<T> Read(const Json& object, std::string_view key) {
    return As<T>(Member(object, key));
}

}  // namespace kestrune
