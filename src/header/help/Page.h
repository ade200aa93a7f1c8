#pragma once

#include <vector>

#include "platform/scene/Math.h"

namespace kestrune::Help {

/// A line of text or a picture.
struct Element {
    const char* style;
    Rect place;  ///< in shares of the screen, from the page's top left
    const char* text = "";
    float underline = 0;                ///< the width of a rule below it
    bool square = false;                ///< as wide as it is high, on any screen
    bool literal = false;               ///< drawn as it stands, in every language
    float ruleDrop = 0.09f;             ///< from the text's top to its rule's
    const char* (*chosen)() = nullptr;  ///< gives the text as the page is drawn; without one nothing is drawn
};

constexpr Element Line(float y, const char* text, float x = 0.01f) { return {"BodyText", {x, y, 0.69f, 0.12f}, text}; }
/// A line whose text the player's state chooses.
constexpr Element Line(float y, const char* (*chosen)()) {
    Element line = Line(y, "");
    line.chosen = chosen;
    return line;
}
constexpr Element Heading(float y, float width, const char* text, float ruleDrop = 0.09f) {
    return {"BodyText", Line(y, text).place, text, width, false, false, ruleDrop};
}
/// A negative width mirrors it.
constexpr Element Picture(const char* style, float x, float y, float width, float height) {
    return {style, {x, y, width, height}};
}
constexpr Element Square(const char* style, float x, float y, float side) {
    return {style, {x, y, 0, side}, "", 0, true};
}
/// One of those on the pictured delay box.
constexpr Element Digit(float x, const char* digit) {
    return {"DelayBoxNumber", {x, 3.0625f, 0.045f, 0.12f}, digit, 0, false, true};
}

/// What stands still on a page.
struct Page {
    const char* title;
    float height;  ///< in screen heights
    std::vector<Element> elements;
};

extern const Page Basics, Engine, Chassis, Gearing, Tuning, Bracket, HeadsUp, License;

}  // namespace kestrune::Help
