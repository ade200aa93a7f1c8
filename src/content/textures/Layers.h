#pragma once

#include <string>
#include <vector>

namespace kestrune {

/// Registers the pictures that a car's layers of paint can wear: "Lettering/" and "BuilderTextures/".
void RegisterLayerTextures();

/// The ids that have a picture, in rising order.
std::vector<int> LayerTextureIds();

std::string LayerTexturePath(int id);

}  // namespace kestrune
