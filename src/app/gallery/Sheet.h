#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderPicture.h"

namespace kestrune {

/// One captioned picture of a contact sheet. `draw` gets the tile's size and the chosen view.
struct Tile {
    std::string caption;
    std::function<Image(const PictureSetup&)> draw;
};

/// Declaring one at namespace scope adds a sheet to the gallery.
struct Sheet {
    Sheet(std::string name, std::function<std::vector<Tile>()> tiles);

    static std::vector<Sheet>& All();

    std::string name;
    std::function<std::vector<Tile>()> tiles;
};

/// The one body colour of every car when set, so that bodies are told apart by their shapes alone.
inline std::optional<Color> SamePaint;

/// A tile that photographs the model at a resource path.
Tile ModelTile(const std::string& path);

/// Draws the tiles in rows of `columns`.
Image DrawSheet(std::span<const Tile> tiles, const PictureSetup& setup, int columns);

}  // namespace kestrune
