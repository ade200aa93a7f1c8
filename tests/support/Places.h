#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "driver/Driver.h"
#include "platform/gui/Gui.h"

namespace kestrune {

/// Where a widget stands, in fractions of the screen.
struct Place {
    std::string_view style;
    std::string_view text;  ///< empty: the first widget of the style
    Rect at;                ///< fractions of the width for x and width, of the height for y and height
};

/// Each widget stands where its place says, to the pixel, before any clipping of a scroll view or a group.
inline void ExpectPlaces(const Driver& game, std::initializer_list<Place> places) {
    const Vec2 screen = ScreenSize();
    for (const Place& place : places) {
        SCOPED_TRACE(fmt::format("{} \"{}\"", place.style, place.text));
        const Widget* found = nullptr;
        for (const Widget* widget : game.VisibleWidgets()) {
            if (widget->style->name != place.style || (!place.text.empty() && widget->VisibleText() != place.text))
                continue;
            found = widget;
            break;
        }
        if (!found) {
            ADD_FAILURE() << "no such widget on\n" << game.DescribeWidgets();
            continue;
        }
        const Rect shown = found->transform.Bounds(found->rect);
        EXPECT_NEAR(shown.x, place.at.x * screen.x, 1.5f);
        EXPECT_NEAR(shown.y, place.at.y * screen.y, 1.5f);
        EXPECT_NEAR(shown.width, place.at.width * screen.x, 1.5f);
        EXPECT_NEAR(shown.height, place.at.height * screen.y, 1.5f);
    }
}

}  // namespace kestrune
