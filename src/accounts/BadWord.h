#pragma once

#include <string_view>

#include "platform/base/WordFilter.h"

namespace kestrune::BadWord {

/// The game's list of words that no name or text that others see may hold.
const WordFilter& Filter();

/// Whether the text holds a word of the list as a whole word, in any case. In the list "*" stands for any run of
/// characters and "?" for any one.
inline bool HasBadWord(std::string_view text) { return Filter().Finds(text); }

}  // namespace kestrune::BadWord
