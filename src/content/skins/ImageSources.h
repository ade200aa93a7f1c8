#pragma once

#include <functional>
#include <string>

#include "content/skins/SkinNode.h"
#include "platform/gui/Widget.h"

namespace kestrune {

/// Gives the texture for a box of so many pixels. None makes any pixels until it is called.
using TextureSource = std::function<TextureRef(Vec2 pixels)>;

/// The layer's "svg" file, with the replacements of its "swap".
TextureSource SvgSource(const SkinNode& layer);

/// A render of the layer's "model".
TextureSource ModelSource(const SkinNode& layer);

/// A render of the body "car", dressed with the layer's "parts" and "wheels".
TextureSource CarSource(const SkinNode& layer);

TextureSource ResourceSource(std::string path);

void RegisterArtTextures();

}  // namespace kestrune
