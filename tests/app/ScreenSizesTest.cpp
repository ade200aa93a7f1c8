// Pages whose squares follow one side of the screen and their texts the other, on a laptop's, a tablet's and a wide
// phone's screen.
#include <gtest/gtest.h>

#include <functional>

#include "carbuild/Build.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "driver/Driver.h"
#include "platform/gui/Gui.h"
#include "platform/text/TextLayout.h"
#include "server/LocalServer.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

struct Size {
    int width, height;
};

// Each test runs once per screen size, on a game of its own. The lookups return a widget's
// rectangle as it is at that moment, so a test brings its page up first and measures afterwards.
class ScreenSizes : public testing::TestWithParam<Size> {
protected:
    // GetParam can be used in this initialiser because the test framework sets the parameter
    // before it constructs the fixture. The fixed seed keeps runs alike.
    Driver game{{.game = {.width = GetParam().width, .height = GetParam().height, .seed = 1}}};

    // Takes the first match in the order of VisibleWidgets. A miss is recorded without stopping
    // the test: the caller goes on with a default rectangle, and the test has failed whatever it
    // then compares.
    Rect Find(const std::function<bool(const Widget&)>& match) const {
        for (const Widget* widget : game.VisibleWidgets())
            if (match(*widget)) return widget->ScreenRect();
        ADD_FAILURE() << "no such widget on\n" << game.DescribeWidgets();
        return {};
    }
    Rect Styled(std::string_view style) const {
        return Find([&](const Widget& widget) { return widget.style->name == style; });
    }
    Rect Showing(std::string_view style, std::string_view text) const {
        return Find([&](const Widget& widget) { return widget.style->name == style && widget.VisibleText() == text; });
    }
};

// Rectangles that only share an edge count as apart, since an overlap of zero width or height is
// enough. The comparison also takes negative sizes as no overlap.
bool Apart(const Rect& a, const Rect& b) {
    const Rect both = Overlap(a, b);
    return both.width <= 0 || both.height <= 0;
}

TEST_P(ScreenSizes, TheSettingsCaptionsStayBesideTheirSquareButtons) {
    game.Play(std::string(Scripts::PlayAsGuest) + "tap \"GAME SETTINGS\"\nexpect \"Holeshot\"\n");
    // Matched by its beginning, so the caption may go on after these words.
    const auto caption = [&](std::string_view start) {
        return Find([&](const Widget& widget) { return widget.VisibleText().starts_with(start); });
    };
    EXPECT_TRUE(Apart(Styled("MusicButton"), caption("Holeshot")));
    EXPECT_TRUE(Apart(Styled("CameraButton"), caption("Close Follow")));
}

TEST_P(ScreenSizes, TheSwatchesKeepToTheirRows) {
    game.Play(std::string(Scripts::PlayAsGuest) + "tap \"GarageIcon\"\ntap \"PaintIcon\"\ntap \"PaintBodyIcon\"\n" +
              "wait 1\n");
    // These four stand one below the other, and each is compared with the one above it. Color2 is
    // the neighbour of Color1 within a row and is checked separately.
    const std::vector<Rect> column{Styled("Color1"), Styled("Color3"), Styled("Color5"), Styled("Color11")};
    for (size_t row = 1; row < column.size(); ++row) EXPECT_TRUE(Apart(column[row - 1], column[row])) << row;
    EXPECT_TRUE(Apart(Styled("Color1"), Styled("Color2")));
}

TEST_P(ScreenSizes, TheTransmissionCaptionsClearTheirSlotsPins) {
    game.Play(std::string(Scripts::PlayAsGuest) + "tap \"GarageIcon\"\ntap \"ChassisIcon\"\ntap \"TransIcon\"\n" +
              "expect \"Stall\"\n");
    // The chip showing 4000 serves as the measure for the slot: its top and height give the line
    // that the caption must stay above.
    const Rect slot = Showing("Chip", "4000");
    for (const Widget* widget : game.VisibleWidgets()) {
        if (widget->style->name != "TextSmall" || widget->text != "Stall") continue;
        // Set as the painter sets it, in the label's box less its padding.
        const Vec2 padding = widget->style->padding * (ScreenSize().y / BaseScreenHeight);
        const Rect box = widget->ScreenRect();
        const Rect room{box.x + padding.x, box.y + padding.y, box.width - 2 * padding.x, box.height - 2 * padding.y};
        const TextLayout ink = LayOutText(widget->text, widget->format);
        // The lower edge of the text itself, not of its box: the anchor decides where the block
        // starts within the room, and the block's height is added to that. For a slot at 200 that
        // is 100 high, the pins begin at 220 and the text must end by 219.
        const float bottom = AnchorBlock(ink.size, room, widget->format.anchor).y + ink.size.y;
        // The pins stand on the top of the chip's band, a fifth of the way down its square.
        EXPECT_LE(bottom, slot.y + 0.19f * slot.height);
        return;
    }
    // Reached only if the loop met no caption. Without it the test would pass having measured
    // nothing.
    ADD_FAILURE() << "no caption on\n" << game.DescribeWidgets();
}

TEST_P(ScreenSizes, TheHostPanelsSettingsAndFiltersKeepClearOfTheirIcons) {
    game.Play(std::string(Scripts::PlayAsGuest) + "tap \"ACCOUNT\"\ntap \"New Account\"\n" +
              Scripts::SubmitRegistration("hoster") + "expect \"Current Name :\" 600\ntap \"Done\"\n" +
              "tap \"WAR ZONE\"\ntap \"Enter\"\nexpect \"Host A Tournament\"\nwait 1\n");
    // Both lists keep the order of VisibleWidgets, and the checks below depend on it: the first
    // swap icon belongs to the race type, the sixth to the last row, and the circles pair up with
    // their captions by index.
    std::vector<Rect> swaps, circles;
    for (const Widget* widget : game.VisibleWidgets()) {
        if (widget->style->name == "Swap") swaps.push_back(widget->ScreenRect());
        if (widget->style->name == "OptionButton") circles.push_back(widget->ScreenRect());
    }
    // Has to stop the test, because swaps[5] is read further down.
    ASSERT_GE(swaps.size(), 6u);
    const auto text = [&](std::string_view shown) {
        return Find([&](const Widget& widget) { return widget.VisibleText() == shown; });
    };
    const Rect raceType = text("Race Type   Heads Up");
    EXPECT_TRUE(Apart(raceType, swaps.front()));
    // The last row at the panel's foot: its icon is not cut off by the panel's edge.
    const Rect lastIcon = swaps[5];
    // The full height is taken as two thirds of the width, less a tenth for tolerance: an icon 60
    // wide should be 40 high and has to show at least 36.
    EXPECT_GE(lastIcon.height, lastIcon.width * 2 / 3 * 0.9f);

    ASSERT_EQ(circles.size(), 3u);
    const char* captions[] = {"Show All", "Open Only", "Pin Filter"};
    for (size_t index = 0; index < circles.size(); ++index) {
        const Rect caption = text(captions[index]);
        EXPECT_TRUE(Apart(circles[index], caption)) << captions[index];
        // A caption must clear the circle on either side of it; the last one has no circle after
        // it.
        if (index + 1 < circles.size()) {
            EXPECT_TRUE(Apart(caption, circles[index + 1])) << captions[index];
        }
    }
}

TEST_P(ScreenSizes, TheLobbysFilterCaptionsLeaveTheNextOptionAndTheListTheirPresses) {
    game.Play(Scripts::PlayAsGuest);
    MenuDriver::ActivateRacing("Bracket");
    game.Expect("Open Only");
    std::vector<Rect> circles;
    for (const Widget* widget : game.VisibleWidgets())
        if (widget->style->name == "OptionButton") circles.push_back(widget->ScreenRect());
    // This page has two filters where the host panel has three, so circles[1] is the one that
    // follows the "Show All" caption.
    ASSERT_EQ(circles.size(), 2u);
    const Rect showAll = Showing("TitleTextLeft", "Show All"), openOnly = Showing("TitleTextLeft", "Open Only");
    EXPECT_TRUE(Apart(showAll, circles[1]));
    const Rect list = Styled("Checkered");
    // A caption may end exactly where the list begins, but no lower.
    for (const Rect& caption : {showAll, openOnly}) EXPECT_LE(caption.y + caption.height, list.y);
}

TEST_P(ScreenSizes, ALongNewsItemStaysInItsPanel) {
    constexpr char News[] = "Test and tune night is Friday: gates open at six and the first pair runs at seven sharp";
    game.Play(Scripts::CreateAccount("reader"));
    // Posted on the game's own server while the page is already running, so the text has to reach
    // the page first; the wait that follows allows for that.
    game.TheGame().OwnServer().admin.SetNews("General", News);
    game.Expect("Test and tune night", 11);
    for (const Widget* widget : game.VisibleWidgets()) {
        if (widget->text != News) continue;
        // Laid out as the painter lays it out, in the label's own room.
        const Vec2 room{widget->ScreenRect().width, widget->ScreenRect().height};
        // The same choice the label makes: either the font shrinks until the text fits the room,
        // or the text keeps its size and wraps at the room's width.
        const TextLayout ink = widget->shrinkToFit ? LayOutTextToFit(News, widget->format, room)
                                                   : LayOutText(News, widget->format, room.x);
        // Stops here if nothing was laid out, since back() on an empty list is undefined.
        ASSERT_FALSE(ink.glyphs.empty());
        EXPECT_LE(ink.size.x, room.x);
        // The baseline is what has to stay inside, so the tails of letters in the last line may
        // hang below it.
        EXPECT_LE(ink.glyphs.back().pen.y, room.y) << "the last line's baseline";
        return;
    }
    ADD_FAILURE() << "no news on\n" << game.DescribeWidgets();
}

TEST_P(ScreenSizes, TheBigWheelWagersHeadingStaysWholeAboveItsDigits) {
    constexpr std::string_view Heading = "Round Money $ (x10000)";
    game.Play(Scripts::PlayAsGuest);
    // Write changes the vehicle's string in place, where With would return a changed copy. Both
    // wheels are set before the page is opened.
    for (const Field wheel : {Build::FrontWheel, Build::RearWheel}) wheel.Write(Memory::VehicleID, 30);
    MenuDriver::ActivateRacing("BigWheelRacing");
    game.Expect(Heading);
    // The page may hold more than one box of this style, so only one starting below two fifths of
    // the screen's height is taken: below 288 on a screen 720 high.
    const Rect plate = Find([](const Widget& widget) {
        return widget.style->name == "PinMoneyBox" && widget.ScreenRect().y > 0.4f * ScreenSize().y;
    });
    for (const Widget* widget : game.VisibleWidgets()) {
        if (widget->text != Heading) continue;
        // Laid out as the painter lays it out, in the label's box less its padding.
        const Vec2 padding = widget->style->padding * (ScreenSize().y / BaseScreenHeight);
        const Rect box = widget->ScreenRect();
        const Rect room{box.x + padding.x, box.y + padding.y, box.width - 2 * padding.x, box.height - 2 * padding.y};
        const TextLayout ink = widget->shrinkToFit
                                   ? LayOutTextToFit(widget->text, widget->format, {room.width, room.height})
                                   : LayOutText(widget->text, widget->format, room.width);
        EXPECT_LE(ink.size.x, room.width);
        // As with the transmission captions, the anchored text is measured and not its box, which
        // may reach further down.
        EXPECT_LE(AnchorBlock(ink.size, room, widget->format.anchor).y + ink.size.y, plate.y);
        return;
    }
    ADD_FAILURE() << "no heading on\n" << game.DescribeWidgets();
}

TEST_P(ScreenSizes, TheSteelBodyCaptionStaysBesideItsToggle) {
    game.Play(std::string(Scripts::PlayAsGuest) + "tap \"RaceIconMainNew\"\ntap \"Multi Player\"\ntap \"ProLabel\"\n" +
              "tap \"Blank\"\nexpect \"Steel Body Only\"\n");
    const Rect caption = Showing("BodyText", "Steel Body Only");
    // The toggle in the same row: the list's filters lie to the right, above it.
    const Rect toggle = Find([&](const Widget& widget) {
        // The filters use the same style, so the position tells them apart: the toggle is the one
        // that starts to the left of the caption.
        return widget.style->name == "OptionButton" && widget.ScreenRect().x < caption.x;
    });
    EXPECT_TRUE(Apart(toggle, caption));
}

TEST_P(ScreenSizes, TheStickerSizesMinusAndPlusKeepClearOfItsButton) {
    // The grant is exactly the price of the sticker style. The size button is looked up only after
    // the purchase has gone through.
    game.Play(Scripts::PaintANewTruck + R"script(grant GO 5
        tap "RightArrow" 1
        expect "All Styles $5 Gold"
        tap "Purchase"
        tap "Yes"
        expect "Size: ??")script");
    // Either would take the size button's presses at its near end. They may touch it, to a part of a pixel.
    const Rect size = Showing("PartsButton", "Size: ??");
    // Looser than Apart, which allows no overlap at all: half a pixel of shared width passes here,
    // a whole one fails.
    for (const char* step : {"SmallMinus", "SmallPlus"}) EXPECT_LT(Overlap(Styled(step), size).width, 1) << step;
}

// The shapes are 16:9, 4:3 and 20:9, so the ratio of width to height varies widely, and the middle
// screen is the tallest for its width.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizes, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2400, 1080}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence an
                             // x between the numbers, as in 1280x720.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kestrune
