#pragma once

#include "platform/scene/Math.h"

namespace kestrune {

enum class Typeface {
    Body,     ///< condensed; the only one with bold and italic cuts
    Display,  ///< wide, black and italic, for headlines and logos
    Digits,   ///< seven segments
    Icons,
};

/// Where a text sits in its rectangle. The horizontal part also aligns the lines with each other.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor as shares of the free space: (0, 0) is upper left and (1, 1) lower right.
inline Vec2 SharesOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

/// The tags that a text may hold. Any other tag is shown as it is written.
enum class Markup {
    None,
    Gui,      ///< <b> <i> <size=PIXELS> <color=C>
    Sticker,  ///< <b> <i> <sup> <color=C> <size=N> <size=+N>, where N is 1-100 and 40 is the format's own size
};

/// How a text is set, before any tag in it.
struct TextFormat {
    Typeface face = Typeface::Body;
    float size = 16;  ///< pixels to the em
    Color color{1, 1, 1, 1};
    bool bold = false;
    bool italic = false;
    float widthScale = 1;  ///< below 1 narrows the letters
    float tracking = 0;    ///< extra space after each letter, in ems
    Anchor anchor = Anchor::UpperLeft;
    bool wrap = false;
    Markup markup = Markup::Gui;

    bool operator==(const TextFormat&) const = default;
};

/// No letter is set larger than this many pixels, whatever a tag asks for.
inline constexpr float LargestFontSize = 512;

}  // namespace kestrune
