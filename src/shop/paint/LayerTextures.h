#pragma once

#include <span>

#include "platform/render/Texture.h"
#include "shop/paint/PaintCar.h"

namespace kestrune {

/// Null where there is no such picture.
TextureRef LoadLetteringTexture(int textureID);
TextureRef LoadLetteringTextureIcon(int textureID);

/// Takes the rust off the bottom layer, for a car whose paint has been bought.
void LoadZeroedTextures(Livery& livery);

/// Chooses each block's texture and icon by its id.
void LoadLayerPictures(const Livery& livery, int bodyID, std::span<PaintCar::Pictures, Livery::SlotCount> pictures);

}  // namespace kestrune
