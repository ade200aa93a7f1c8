#pragma once

#include <string_view>

namespace kestrune::Server {

/// Whether a name has so many characters, none of them a control character.
bool IsPrintable(std::string_view name, std::size_t shortest, std::size_t longest);

/// A last line of defence: the game checks names against a much longer list before it sends them.
bool IsProfane(std::string_view name);

}  // namespace kestrune::Server
