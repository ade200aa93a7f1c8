#pragma once

#include <optional>
#include <string_view>

#include "platform/base/WordFilter.h"

namespace kestrune::Backend {

/// The rules of a display name, in the order in which they are tested.
enum class NameFault { Length, Vulgarity, Characters };

/// The first rule that the name breaks: it has 3 to 25 characters, no word of `badWords`, and only characters from
/// "!" to "~", so no blank and nothing outside ASCII that could make it look like another player's.
std::optional<NameFault> DisplayNameFault(std::string_view name, const WordFilter& badWords);

}  // namespace kestrune::Backend
