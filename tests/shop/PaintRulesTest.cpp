/*
 * Checks two sets of paint rules against tables of cases: how rich-text tags are read off a
 * sticker's text, and how a paint layer steps from one texture id to the next. The first sticker
 * table is checked both ways, parsing and writing back. The stepping cases all read one static
 * list of lettering ids, so that list is set before the first step is taken.
 */
#include <gtest/gtest.h>

#include "shop/paint/LayerSteps.h"
#include "shop/paint/LetteringTextures.h"
#include "shop/paint/StickerFormat.h"

namespace kestrune {
namespace {

using namespace Layers;

// Tags are read from the outside in, in the order bold, italic, size, colour. In "<i><b>x</b></i>"
// italic is read, but the bold tag inside comes too late and stays in the text.
TEST(StickerFormat, ReadsOnlyTagsThatWrapTheWholeTextInOrder) {
    const std::pair<const char*, StickerFormat> cases[] = {
        {"", {}},
        {"<b></b>", {.bold = true}},
        {"<b><i><size=7><color=#ff00zz>A\nB</color></size></i></b>", {"A\nB", true, true, 7, "ff00zz"}},
        {"<size=36><size=+12>V</size>x</size>", {.text = "<size=+12>V</size>x", .size = 36}},
        {"<b><i>x</b>", {"<i>x", true}},
        {"<i><b>x</b></i>", {"<b>x</b>", false, true}},
        {"<b><i>x</b></i>", {"<b><i>x</b></i>"}},
        {"<size=1000>x</size>", {"<size=1000>x</size>"}},
        {"<color=#fffff>x</color>", {"<color=#fffff>x</color>"}},
        {"<b</b>", {"<b</b>"}},
    };
    for (const auto& [rich, sticker] : cases) {
        EXPECT_EQ(StickerFormat::Parse(rich), sticker) << rich;
        EXPECT_EQ(sticker.FormattedText(), rich);
    }
    // A size of 101 is read as a tag but written back as 40, while 1000 in the table above is not
    // read as a tag at all.
    EXPECT_EQ(StickerFormat::Parse("<size=101>x</size>").FormattedText(), "<size=40>x</size>");
}

TEST(StickerFormat, ReadsTheTagsBeforeOneLineFeedThatEndsTheString) {
    const std::pair<const char*, StickerFormat> cases[] = {
        {"<b>x</b>\n", {"x", true}},
        {"<size=7><color=#ff0000>A</color></size>\n", {.text = "A", .size = 7, .color = "ff0000"}},
        {"x\n", {"x"}},
        {"<i>a\nb</i>\n", {"a\nb", false, true}},
        // Only one line feed, and an untagged text of several lines keeps all of them.
        {"<b>x</b>\n\n", {"<b>x</b>\n\n"}},
        {"a\nb\n", {"a\nb\n"}},
    };
    // Parsing drops the final line feed, so these cases are not written back.
    for (const auto& [rich, sticker] : cases) EXPECT_EQ(StickerFormat::Parse(rich), sticker) << rich;
}

TEST(LayerSteps, AllPanelsPassThroughTheRacersOwnLivery) {
    constexpr int Highest = 130;
    // The list's order decides the steps, not the size of the ids: from 101 the top layer goes on
    // to 130, and from 102, the last entry, to 0. Backwards from 0 the top layer reaches 102, but
    // the bottom layer 130.
    LetteringTextures::letteringTextures = {100, 101, 130, 102};
    const struct {
        int body;
        Layer layer;
        int id, direction;
        Step step;
    } cases[] = {
        {5, Top, 71, 1, {100}},
        {5, Top, 100, -1, {71}},
        {5, Top, 101, 1, {130}},
        {5, Top, 102, 1, {0}},
        {5, Top, 0, -1, {102}},
        {5, Bottom, 0, -1, {130}},
        {5, Top, 150, 1, {150}},
        {72, Top, 80, 1, {80}},
        {65, Top, 71, 1, {72, true, true}},
        {65, Bottom, 72, 1, {100, true, true}},
        {70, Bottom, 80, 1, {0, false, true}},
        {84, Top, 71, 1, {100}},
        {82, Top, 89, 1, {90, false, true}},
        {82, Top, 90, 1, {100, false, true}},
        {82, Top, 100, -1, {90, false, true}},
        {82, Bottom, 84, 1, {100, false, true}},
        {82, Bottom, 83, -1, {71, false, true}},
    };
    for (const auto& [body, layer, id, direction, step] : cases)
        EXPECT_EQ(StepAllPanels(layer, id, direction, Highest, body), step) << body << " at " << id;
    EXPECT_EQ(StepAllPanels(Top, 71, 1, Highest, 90, false).id, 100);
    EXPECT_EQ(StepOnePanel(80, 1, Highest), (Step{100, true}));
    // With 50 as the highest id, a step back from 0 stays at 0.
    EXPECT_EQ(StepOnePanel(0, -1, 50), Step{0});
}

}  // namespace
}  // namespace kestrune
