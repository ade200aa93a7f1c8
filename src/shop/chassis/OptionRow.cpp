/*
 * Draws an option as a box and a caption that both respond to a press, or as plain labels once it
 * is chosen.
 */
#include "shop/chassis/OptionRow.h"

#include "core/LangResolver.h"

namespace kestrune::Shop {

bool OptionRow(Gui& gui, Vec2 corner, const Rect& captionRect, std::string_view caption, bool chosen) {
    const float side = 0.02f * ScreenSize().x;
    const Rect box{corner.x, corner.y, side, side};
    if (chosen) {
        gui.Label(box, "OptionOn");
        gui.Label(captionRect, "Specifications", Tr(caption));
        return false;
    }
    const bool ticked = gui.Button(box, "OptionOff");
    // The caption's button stands first, since `||` would otherwise skip drawing it whenever the
    // box is pressed.
    return gui.Button(captionRect, "Specifications", Tr(caption)) || ticked;
}

}  // namespace kestrune::Shop
