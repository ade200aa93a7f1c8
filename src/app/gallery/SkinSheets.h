#pragma once

#include <filesystem>
#include <string_view>

namespace kestrune {

/// Writes contact sheets of the styles with a picture whose "skin SKIN STYLE" matches the pattern, in which a blank
/// stands for anything. It needs a GL context.
void WriteSkinSheets(const std::filesystem::path& folder, std::string_view pattern);

}  // namespace kestrune
