/*
 * Turns a style's text settings into a format in pixels, for the height that the screen has at the
 * time of the call.
 */
#include "platform/gui/Style.h"

#include <cmath>

#include "platform/device/Screen.h"

namespace kestrune {

int ScaledFontSize(int baseSize) {
    // On a screen 1080 pixels high, a base size of 16 gives 16 * 2.16 = 34.56, so 35.
    return static_cast<int>(
        std::lrint(static_cast<float>(baseSize) * (static_cast<float>(Screen::Height()) / BaseScreenHeight)));
}

TextFormat Style::Format() const {
    return {.face = face,
            .size = static_cast<float>(fontSize > 0 ? fontSize : ScaledFontSize(baseFontSize)),
            .color = textColor,
            .bold = bold,
            .italic = italic,
            .widthScale = widthScale,
            .anchor = alignment,
            .wrap = wrap,
            .markup = markup};
}

}  // namespace kestrune
