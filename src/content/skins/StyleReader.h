#pragma once

#include <string>

#include "content/skins/SkinNode.h"
#include "platform/gui/Style.h"

namespace kestrune {

/// Makes a style of its description. Throws, naming the key, if that is broken.
Style ReadStyle(std::string name, SkinNode& node);

}  // namespace kestrune
