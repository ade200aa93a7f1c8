#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class Skin;

/// Makes each folder assets/skins/GUI_* a skin resource, and each SVG in assets/skins/art a texture resource
/// "Art/<path without .svg>". docs/skins.md describes the files.
void RegisterSkins();

std::vector<std::string> SkinNames();

/// Reads the skin's folder below `root`; null if there is none. A broken file or style is logged as a defect, with its
/// file and key, and left out.
std::shared_ptr<Skin> LoadSkin(const std::filesystem::path& root, std::string_view name);

}  // namespace kestrune
