#pragma once

#include <array>
#include <string_view>

namespace kestrune {

/// The colour of a team tag. The names serve as rich-text colours and are stored in the player's data.
enum class TagColors { none, yellow, orange, magenta, purple, cyan, teal, lime, blue, red, green, black };

inline constexpr std::array<std::string_view, 12> TagColorNames{
    "none", "yellow", "orange", "magenta", "purple", "cyan", "teal", "lime", "blue", "red", "green", "black"};

constexpr std::string_view NameOf(TagColors color) {
    const auto index = static_cast<size_t>(color);
    return TagColorNames[index < TagColorNames.size() ? index : 0];
}

}  // namespace kestrune
