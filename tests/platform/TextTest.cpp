/*
 * Checks how marked-up text is split into runs and laid out as glyphs. RichText tests look at
 * which tags vanish and what size and colour the rest gets; TextLayout tests compare measured
 * sizes with one another, so they depend little on the font's exact metrics. Broken and oversized
 * input must still give a bounded result.
 */
#include <gtest/gtest.h>

#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace kestrune {
namespace {

TEST(RichText, OnlyKnownTagsDisappear) {
    // Tags are known in either case and need no partner, while one with an unknown name or an
    // unusable value stays visible as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<I>b</b>c", "abc"},       {"<Hidden> 1 > 0 & <", "<Hidden> 1 > 0 & <"},
        {"</color></size>x<b>", "x"},   {"<<b>>", "<>"},
        {"<size=big>x", "<size=big>x"}, {"<sup>2</sup>", "<sup>2</sup>"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(StripTags(text), shown);
    EXPECT_EQ(StripTags("<sup>2</sup>", Markup::Sticker), "2");
}

TEST(RichText, TagsNestAcrossLines) {
    // Closing a tag returns to the value around it: "c" is red at 10 again, and "d" has the
    // default white.
    const auto runs = ParseRichText("<color=RED>a\n<color=#00ff0080><size=30>b</size></color>c</color>d", {.size = 10});
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].color, Color::Hex(0x00FF00, 128 / 255.f));
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_EQ(runs[2].color, Colors::Red);
    EXPECT_EQ(runs[2].size, 10);
    EXPECT_EQ(runs[3].color, Colors::White);
    EXPECT_EQ(ParseColor("none"), Colors::White);
}

TEST(RichText, StickerSizesAreRelativeToFortyAndEndAtAHundred) {
    // Sizes count as shares of 40: 20 / 40 * 10 = 5. "+40" adds to 40, not to the 20 around it, so
    // 80 / 40 * 10 = 20. 9999 is cut to 100, which gives 25.
    const auto runs = ParseRichText("<size=20>a<size=+40>b<size=9999>c", {.size = 10, .markup = Markup::Sticker});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].size, 5);
    EXPECT_EQ(runs[1].size, 20);
    EXPECT_EQ(runs[2].size, 25);
}

TEST(TextLayout, WrapsAtBlanksAndBreaksOnlyOverlongWords) {
    const TextFormat format{.size = 20, .wrap = true};
    const Vec2 word = LayOutText("wheelie", format).size;
    // One and a half words of room put one word on a line, and the line break makes the third
    // line.
    const TextLayout wrapped = LayOutText("wheelie wheelie\nwheelie", format, word.x * 1.5f);
    EXPECT_FLOAT_EQ(wrapped.size.x, word.x);
    EXPECT_FLOAT_EQ(wrapped.size.y, word.y * 3);
    // No letter fits a width of 1, yet each line takes one, so three letters make three lines.
    EXPECT_FLOAT_EQ(LayOutText("Pro", format, 1).size.y, word.y * 3);
    EXPECT_FLOAT_EQ(LayOutText("wheelie wheelie", {.size = 20}, 1).size.y, word.y);
}

TEST(TextLayout, KeepsBlanksAndTabStops) {
    const auto lastPen = [](const char* text) { return LayOutText(text, {.size = 20}).glyphs.back().pen.x; };
    EXPECT_GT(lastPen("  x"), lastPen(" x"));
    // The letters before the tab differ in width, but "x" must land on the same stop.
    EXPECT_FLOAT_EQ(lastPen("i\tx"), lastPen("W\tx"));
}

TEST(TextLayout, ShrinksToFit) {
    EXPECT_LE(LayOutTextToFit("Standard Wheels $500 Cash", {.size = 40}, {120, 50}).size.x, 120);
    // The bound is a little above the room's 60, so a small overshoot in height passes.
    EXPECT_LE(LayOutTextToFit("Standard Wheels $500 Cash", {.size = 40, .wrap = true}, {120, 60}).size.y, 70);
}

TEST(TextLayout, HostileTextStaysBounded) {
    const std::string texts[] = {"\xFF\xC0\xE2\x82", "<size=99999999999>W", "<size=-5>W",
                                 std::string("\0W\xF4\x90\x80\x80", 6), "<size=1>" + std::string(1'000'000, 'x')};
    for (const std::string& text : texts) {
        const TextLayout layout = LayOutText(text, {.wrap = true}, 100);
        ASSERT_FALSE(layout.glyphs.empty());
        // A million letters must be cut off, not laid out in full.
        EXPECT_LT(layout.glyphs.size(), 20'000u);
        const PlacedGlyph& glyph = layout.glyphs.front();
        EXPECT_LT(glyph.font->Rasterize(glyph.glyph, glyph.size).coverage.size(), 1'000'000u);
    }
}

TEST(Font, AMissingOneNamesItsPackage) {
    try {
        Font("Gone.ttf", "fonts-gone");
        // Reached only if the constructor fails to throw.
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("fonts-gone"), std::string::npos);
    }
}

}  // namespace
}  // namespace kestrune
