#pragma once

namespace kestrune {

/// Registers "EngineParts/" + the name of each part's style in the engine shop: the models that its pictures show.
void RegisterShopParts();

}  // namespace kestrune
