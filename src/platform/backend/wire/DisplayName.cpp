#include "platform/backend/wire/DisplayName.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace kestrune::Backend {

std::optional<NameFault> DisplayNameFault(std::string_view name, const WordFilter& badWords) {
    constexpr std::size_t Shortest = 3, Longest = 25;
    if (const std::size_t length = CharacterCount(name); length < Shortest || length > Longest)
        return NameFault::Length;
    if (badWords.Finds(name)) return NameFault::Vulgarity;
    if (!std::ranges::all_of(name, [](char c) { return c >= '!' && c <= '~'; })) return NameFault::Characters;
    return std::nullopt;
}

}  // namespace kestrune::Backend
