#pragma once

#include <memory>
#include <string>

#include "platform/text/TextFormat.h"

namespace kestrune {

struct Picture;

/// The screen height in pixels at which a base font size is the real one.
inline constexpr float BaseScreenHeight = 500;

/// A base font size in pixels on this screen.
int ScaledFontSize(int baseSize);

/// How a control looks. Styles are shared: what one screen writes here stays for the next.
struct Style {
    std::string name;

    int fontSize = 0;  ///< pixels; while it is 0 the style takes `baseFontSize`
    int baseFontSize = 16;
    Anchor alignment = Anchor::MiddleCenter;
    Color textColor{1, 1, 1, 1};
    bool wrap = false;

    Typeface face = Typeface::Body;
    bool bold = false;
    bool italic = false;
    float widthScale = 1;
    Markup markup = Markup::Gui;
    bool shrinkToFit = false;  ///< text that would leave the rectangle is set smaller
    bool shadow = false;       ///< text gets a dark shadow, to stand on any background
    Vec2 padding;              ///< between the rectangle and its text, in pixels at the base screen height

    std::string caption;                       ///< the words that the picture carries
    std::shared_ptr<const Picture> picture;    ///< stretched over the rectangle
    std::shared_ptr<const Picture> onPicture;  ///< a toggle's picture while it is on

    /// The text settings as they are now.
    TextFormat Format() const;
};

}  // namespace kestrune
