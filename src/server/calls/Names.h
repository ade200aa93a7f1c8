#pragma once

#include <string_view>

#include "platform/base/WordFilter.h"

namespace kestrune::Server {

/// Whether a name has so many characters, none of them a control character.
bool IsPrintable(std::string_view name, std::size_t shortest, std::size_t longest);

/// The game's own list of words that no name may hold, so that the server refuses what the game would.
const WordFilter& BadWords();
inline bool IsProfane(std::string_view name) { return BadWords().Finds(name); }

}  // namespace kestrune::Server
