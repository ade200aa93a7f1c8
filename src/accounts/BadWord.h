#pragma once

#include <string_view>

namespace kestrune::BadWord {

/// Whether the text holds a word of the list as a whole word, in any case. In the list "*" stands for any run of
/// characters and "?" for any one.
bool HasBadWord(std::string_view text);

}  // namespace kestrune::BadWord
