#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace kestrune {

/// A label that is laid out once and drawn many times.
struct GUILabel {
    Rect rectangle;  ///< pixels
    std::string text;
    std::string style;
};

}  // namespace kestrune
