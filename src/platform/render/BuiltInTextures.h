#pragma once

#include "platform/render/Texture.h"

namespace kestrune::BuiltInTextures {

/// What a material with no texture shows.
const TextureRef& White();
/// Four channels of seamless noise: three fine, and alpha in broad clouds.
const TextureRef& Noise();
/// A ragged, softly lit ball of smoke.
const TextureRef& Puff();
/// A round spot that fades to its rim, for sparks and flames.
const TextureRef& Spot();

}  // namespace kestrune::BuiltInTextures
