/*
 * Draws the recurring pieces of shop pages from shares of the screen, which At turns into a Rect;
 * most left-hand pieces are then shifted by Memory::OffsetLeft. Arrow presses come back as -1, 0
 * or 1, and DrawArrows applies them to the shared Memory::PartIndex. Sections are layered:
 * DrawShadowed serves DrawHeading and DrawSectionText, which DrawSection and DrawTextPanel
 * combine.
 */
#include "shop/Layout.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/text/RichText.h"

namespace kestrune::Shop {
namespace {

// Takes only the position from corner, so callers pass a size of 0. On a 1680 by 1050 screen an
// arrow is 80 by 210.
bool Arrow(Gui& gui, const Rect& corner, std::string_view style) {
    return gui.Button(
        {corner.x, corner.y, static_cast<float>(Screen::Width() / 21), static_cast<float>(Screen::Height() / 5)},
        style);
}

}  // namespace

Rect AtLeft(float x, float y, float width, float height) {
    return At(x, y, width, height).Moved(static_cast<float>(Memory::OffsetLeft), 0);
}

// The right edge stays where it would be without the offset.
Rect AtLeftNarrowed(float x, float y, float width, float height) {
    Rect rect = AtLeft(x, y, width, height);
    rect.width -= static_cast<float>(Memory::OffsetLeft);
    return rect;
}

// Leaves a level that the page can show alone. Otherwise it clamps and rounds down to a step: with
// levels 1, 4 and 7, an installed 6 gives 4 and an installed 0 gives 1.
void Levels::Admit(int installed) const {
    if (!Has(Memory::PartIndex)) Memory::PartIndex = first + (std::clamp(installed, first, last) - first) / step * step;
}

// The left arrow is drawn in a statement of its own, because C++ leaves the order of a minus's
// operands open. A false back or forth skips its arrow altogether.
int RightFrameArrows(Gui& gui, float top, bool back, bool forth) {
    const bool backed = back && Arrow(gui, At(0.769f, top, 0, 0), "LeftArrow");
    return (forth && Arrow(gui, At(0.96f, top, 0, 0), "RightArrow")) - backed;
}

int LeftFrameArrows(Gui& gui, float top, bool back, bool forth) {
    const bool backed = back && Arrow(gui, AtLeft(-0.007f, top, 0, 0), "LeftArrow");
    return (forth && Arrow(gui, AtLeft(0.183f, top, 0, 0), "RightArrow")) - backed;
}

int SmallArrows(Gui& gui, float top) {
    const bool backed = gui.Button(At(0.78f, top, 0.03f, 0.089f), "SmallLeft");
    return gui.Button(At(0.967f, top, 0.03f, 0.089f), "SmallRight") - backed;
}

bool DrawArrows(Gui& gui, const Levels& levels) {
    int& level = Memory::PartIndex;
    // An arrow shows only if its step stays in range: with levels 1, 4 and 7, level 7 has no right
    // arrow.
    const int turn =
        RightFrameArrows(gui, PartArrowsTop, level - levels.step >= levels.first, level + levels.step <= levels.last);
    level += turn * levels.step;
    return turn != 0;
}

void DrawTitlePicture(Gui& gui, std::string_view style) { gui.Label(OnScreen(Square(0.828f, 0.021f, 0.12f)), style); }
void DrawTitle(Gui& gui, std::string_view title) {
    gui.Label(At(0.8f, 0.0925f, 0.195f, 0.05f), "MainTitle", Tr(title));
}
void DrawLeftTitle(Gui& gui, std::string_view title, float x, LeftEdge edge) {
    const auto place = edge == LeftEdge::Fixed ? At : edge == LeftEdge::Narrowed ? AtLeftNarrowed : AtLeft;
    gui.Label(place(x, 0.0925f, 0.195f, 0.05f), "MainTitle", Tr(title));
}
void DrawDescription(Gui& gui, std::string_view text) {
    gui.Label(AtLeft(0.015f, 0.18f, 0.195f, 0.5f), "MainBody", Tr(text));
}
void DrawPartName(Gui& gui, std::string_view name, Words words) {
    gui.Label(At(0.788f, 0.365f, 0.2f, 0.05f), "PartsText", Shown(name, words));
}

// The shadow goes first, to lie under the text, and without tags, so that markup styles only the
// upper copy.
void DrawShadowed(Gui& gui, const Rect& rect, const std::string& style, std::string_view text) {
    const Rect offset = At(0.003f, 0.006f, 0, 0);
    gui.Label(rect.Moved(offset.x, offset.y), style + "Shadow", StripTags(text));
    gui.Label(rect, style, text);
}

void DrawHeading(Gui& gui, float y, std::string_view heading, float underline, Narrowing narrowing) {
    const Rect title = narrowing.heading ? AtLeftNarrowed(0.234f, y, 0.55f, 0.15f) : AtLeft(0.234f, y, 0.55f, 0.15f);
    DrawShadowed(gui, title, "Title", heading);
    const float ruleY = y + 0.108f;
    gui.Label(
        narrowing.rule ? AtLeftNarrowed(0.225f, ruleY, underline, 0.04f) : AtLeft(0.225f, ruleY, underline, 0.04f),
        "Underscore");
}

// The box ends at 0.234 + 0.532 = 0.766 of the width, just short of the right frame's left arrow
// at 0.769, and narrowing keeps it there under an offset.
void DrawSectionText(Gui& gui, float y, std::string_view text) {
    DrawShadowed(gui, AtLeftNarrowed(0.234f, y + 0.12f, 0.532f, 0.13f), "TextBody", text);
}

void DrawSection(Gui& gui, float y, std::string_view heading, float underline, std::string_view text) {
    DrawHeading(gui, y, Tr(heading), underline);
    DrawSectionText(gui, y, text);
}

// Looks each line up by itself, so the language needs entries for single lines, not for the whole
// text.
std::string TranslateLines(std::string_view text) {
    auto lines = Split(text, '\n');
    for (std::string& line : lines) line = Tr(line);
    return Join(lines, "\n");
}

std::string Shown(std::string_view text, Words words) {
    return words == Words::Translated ? Tr(text) : std::string(text);
}

// The drawing calls show what they are given, so the words are chosen here, before them.
void DrawTextPanel(Gui& gui, std::string_view description, std::string_view technical, Words words) {
    const bool translated = words == Words::Translated;
    DrawHeading(gui, DescriptionTop, Shown("Part Description", words), DescriptionRule);
    DrawSectionText(gui, DescriptionTop, Shown(description, words));
    DrawHeading(gui, TechnicalTop, Shown("Technical Specifications", words), TechnicalRule);
    DrawSectionText(gui, TechnicalTop, translated ? TranslateLines(technical) : std::string(technical));
}

}  // namespace kestrune::Shop
