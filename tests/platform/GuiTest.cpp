/*
 * Runs small pages through the real GUI loop and checks which widgets are drawn and which of them
 * react. A test adds a Page whose function draws buttons, feeds in pointer events, and compares
 * the names in fired or the visible texts. Send() gives each pointer event a frame of its own, and
 * a page's function runs several times in a frame, once for each GUI event. Values that a page
 * changes while drawing therefore add up over events, not frames.
 */
#include "platform/gui/Gui.h"

#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/Picture.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

using Pointer = PointerEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect Square{100, 100, 100, 100};
const Vec2 Inside{150, 150};

class Page : public Component {
public:
    explicit Page(std::function<void(Gui&)> draw) : draw_(std::move(draw)) {}

private:
    void OnGui(Gui& gui) override { draw_(gui); }

    std::function<void(Gui&)> draw_;
};

class GuiTest : public testing::Test {
protected:
    GuiTest() {
        for (const char* name : {"A", "B", "ScrollBar", "EntryBar", "EntryField", "EntryCancel", "EntryDone"}) {
            Skin::Named(DefaultSkin).Add({.name = name, .picture = std::make_shared<Picture>()});
        }
    }
    // Pages live in the world, not in the test, so without this they would still draw in the next
    // one.
    ~GuiTest() override { World::Clear(); }

    static Handle<Page> AddPage(std::function<void(Gui&)> draw) {
        return &Object::Create("Page").Add<Page>(std::move(draw));
    }

    static void Frame() {
        // Input comes first so that this frame's GUI sees it, and pending starts run before the
        // GUI so that a page just added takes part.
        InputFeed::BeginFrame();
        World::RunPendingStarts();
        GuiSystem::RunFrame();
    }

    static void Send(Pointer kind, Vec2 at, long finger = 0) {
        InputFeed::Pointer(kind, at, finger);
        Frame();
    }

    static void Tap(Vec2 at) {
        Send(Pointer::Press, at);
        Send(Pointer::Release, at);
    }

    // The order is that of drawing, from back to front.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Widget& widget : GuiSystem::Widgets()) {
            if (widget.IsOnScreen() && !widget.text.empty()) texts.push_back(widget.VisibleText());
        }
        return texts;
    }

    void Button(Gui& gui, const Rect& rect, const std::string& name, std::string_view style = "A") {
        if (gui.Button(rect, style, name)) fired.push_back(name);
    }

    std::vector<std::string> fired;
};

TEST_F(GuiTest, AFrameHasTwoEventsAndOneForEachInput) {
    using Kind = GuiEvent::Kind;
    // The first frame brings Layout and Repaint; the second puts the press between its own two.
    std::vector<Kind> kinds;
    AddPage([&](Gui& gui) { kinds.push_back(gui.Event().kind); });
    Frame();
    Send(Pointer::Press, Inside);
    EXPECT_THAT(kinds, ElementsAre(Kind::Layout, Kind::Repaint, Kind::Layout, Kind::Press, Kind::Repaint));
}

TEST_F(GuiTest, TheLowestDepthIsInFrontAndItsFirstButtonTakesThePress) {
    AddPage([&](Gui& gui) {
        // The depth set last counts, so this page lies at 1, in front of the page at 2 although it
        // was added earlier.
        gui.SetDepth(9);
        Button(gui, Square, "first");
        Button(gui, Square, "second");
        gui.SetDepth(1);
    });
    AddPage([&](Gui& gui) {
        gui.SetDepth(2);
        Button(gui, Square, "behind");
    });
    // The label has the default depth and covers the whole screen in front of the buttons, yet
    // lets the press through.
    AddPage([&](Gui& gui) { gui.Label(At(0, 0, 1, 1), "A", "<b>label</b>"); });
    Tap(Inside);
    EXPECT_THAT(fired, ElementsAre("first"));
    EXPECT_THAT(Texts(), ElementsAre("behind", "first", "second", "label"));
}

TEST_F(GuiTest, APressBelongsToItsRectangleAndStyle) {
    bool extra = false;
    std::string style = "A";
    const auto page = AddPage([&](Gui& gui) {
        // The newcomer is drawn first and also covers the point, so a press remembered by the
        // order of calls would go to the wrong button.
        if (extra) Button(gui, Square.Moved(10, 0), "newcomer");
        Button(gui, Square, "pressed", style);
    });
    Send(Pointer::Press, Inside);
    extra = true;
    // A frame without the button must not make the GUI forget the press.
    page->SetEnabled(false);
    Frame();
    page->SetEnabled(true);
    Send(Pointer::Release, Inside);
    EXPECT_THAT(fired, ElementsAre("pressed"));

    extra = false;
    Send(Pointer::Press, Inside);
    // The rectangle is the same, but a button with another style counts as a different one, so
    // nothing is added to fired.
    style = "B";
    Send(Pointer::Release, Inside);
    EXPECT_THAT(fired, ElementsAre("pressed"));
}

TEST_F(GuiTest, NothingFiresUnlessPressAndReleaseAreBothOnTheButton) {
    int freeDrags = 0, releases = 0;
    AddPage([&](Gui& gui) {
        Button(gui, Square, "button");
        // A drag is free when no widget took its press. That holds for the one that starts at (5,
        // 5), not for the one that starts on the button.
        freeDrags += gui.Is(GuiEvent::Kind::Drag) && !gui.IsPressTaken();
        releases += gui.Is(GuiEvent::Kind::Release);
    });
    for (const auto& [from, to] : {std::pair{Vec2(5, 5), Inside}, std::pair{Inside, Vec2(5, 5)}}) {
        Send(Pointer::Press, from);
        Send(Pointer::Drag, to);
        Send(Pointer::Release, to);
    }
    Send(Pointer::Press, Inside);
    Send(Pointer::Cancel, Inside);
    EXPECT_THAT(fired, IsEmpty());
    EXPECT_EQ(freeDrags, 1);
    // The cancelled press reaches the page as a release too, which makes three, though the button
    // does not fire on it.
    EXPECT_EQ(releases, 3);
}

TEST_F(GuiTest, OneFingerHoldsARepeatButtonWhileAnotherFlipsAToggle) {
    int repeats = 0;
    bool on = false;
    AddPage([&](Gui& gui) {
        repeats += gui.RepeatButton(Square);
        on = gui.Toggle(Square.Moved(200, 0), "A", on);
    });
    Send(Pointer::Press, Inside);
    // Counting starts after the press. The second finger then causes two frames of three events
    // each, Layout, its own and Repaint, and the held button answers in all six.
    repeats = 0;
    Send(Pointer::Press, {350, 150}, 1);
    Send(Pointer::Release, {350, 150}, 1);
    EXPECT_EQ(repeats, 6);
    EXPECT_TRUE(on);
    Send(Pointer::Release, Inside);
    repeats = 0;
    Frame();
    EXPECT_EQ(repeats, 0);
}

TEST_F(GuiTest, HitTestsFollowMirrorsGroupsMatricesAndOverlays) {
    AddPage([&](Gui& gui) {
        // A negative width runs to the left, so this button covers x from 0 to 50.
        Button(gui, {50, 0, -50, 50}, "mirrored");
        {
            const auto group = gui.Group(Square);
            // Inside the group it starts at (150, 150) and would reach x = 650, but the group cuts
            // it at 200. The tap at 250 misses and the one at 160 hits.
            Button(gui, {50, 50, 500, 10}, "clipped");
        }
        {
            const auto turned = gui.Rotated(90, {400, 400});
            // Turned about its own corner, it covers x from 390 to 400 and y from 400 to 500. The
            // tap at (450, 405), where it would lie unturned, misses.
            Button(gui, {400, 400, 100, 10}, "turned");
        }
        const auto off = gui.Overlay({.interactable = false});
        // This covers the screen, so the two taps that miss would fire it if the overlay did not
        // switch it off.
        Button(gui, At(0, 0, 1, 1), "switched off");
    });
    for (const Vec2& at : {Vec2(25, 25), Vec2(250, 155), Vec2(160, 155), Vec2(450, 405), Vec2(395, 450)}) Tap(at);
    EXPECT_THAT(fired, ElementsAre("mirrored", "clipped", "turned"));
}

TEST_F(GuiTest, AScrollViewClampsClipsAndMovesByWheelAndBar) {
    // Both values are out of range. The content is narrower than the view, so x can only be 0, and
    // y must not be negative.
    Vec2 scroll{40, -30};
    AddPage([&](Gui& gui) {
        const auto list = gui.ScrollView({0, 0, 400, 200}, scroll, {0, 0, 300, 1000});
        for (int row = 0; row < 10; ++row) Button(gui, {0, row * 100.0f, 400, 100}, std::to_string(row));
    });
    // Row 2 would lie here, but the view ends at 200, so the tap meets nothing.
    Tap({50, 250});
    EXPECT_EQ(scroll, Vec2(0, 0));
    EXPECT_THAT(Texts(), ElementsAre("0", "1"));

    InputFeed::Hover({50, 50});
    InputFeed::Wheel(-2);
    Frame();
    Tap({50, 10});
    EXPECT_THAT(fired, ElementsAre("1"));

    // A row that a finger scrolls along is not tapped.
    Send(Pointer::Press, {50, 100});
    // The list follows the finger up by 60, so press and release meet the same row. The scrolling
    // alone tells this from a tap.
    scroll.y += 60;
    Send(Pointer::Release, {50, 40});

    Send(Pointer::Press, {395, 60});
    Send(Pointer::Drag, {395, 600});
    Send(Pointer::Release, {395, 600});
    // The bar is pulled far past its end, and the list stops at 1000 - 200 = 800. The rows reach
    // under the bar, but the press on it fires none.
    EXPECT_EQ(scroll.y, 800);
    EXPECT_THAT(fired, ElementsAre("1"));
}

TEST_F(GuiTest, AStyleIsCapturedAtEachCallAndFoundInAnyCase) {
    AddPage([&](Gui& gui) {
        gui.SetFontSize("a", 25);
        gui.Label(Square, "A", "large");
        gui.SetFontSize("A", 10);
        gui.Label(Square, "A", "small");
        Button(gui, Square, "unknown", "Missing");
    });
    Tap(Inside);
    // Both sizes are scaled by 1.44: 25 gives 36, and 10 gives 14.4, drawn as 14. The first label
    // keeps its size although the style changes after it.
    EXPECT_EQ(GuiSystem::Widgets().at(0).format.size, 36);
    EXPECT_EQ(GuiSystem::Widgets().at(1).format.size, 14);
    EXPECT_THAT(fired, ElementsAre("unknown"));
    // The missing style is met in every event of two frames but reported once, and its button
    // still works.
    EXPECT_EQ(Log::DefectCount(), 1);
}

TEST_F(GuiTest, TheEntryBarMasksASecretAndLiesOverEverything) {
    AddPage([&](Gui& gui) {
        gui.SetDepth(-1);
        Button(gui, At(0, 0, 1, 1), "page");
    });
    // The é takes two bytes, so two stars show that characters are masked and not bytes.
    const auto keyboard = ScreenKeyboard::Open("pé", {.secure = true});
    Tap(At(0.5f, 0.95f, 0, 0).Center());
    EXPECT_THAT(Texts(), ElementsAre("page", "**|", "Cancel", "Done"));
    Tap(At(0.92f, 0.95f, 0, 0).Center());
    EXPECT_EQ(keyboard->State(), ScreenKeyboard::Status::Done);
    // The page's button fills the screen at a depth of -1, and still both taps belong to the bar.
    EXPECT_THAT(fired, IsEmpty());
}

}  // namespace
}  // namespace kestrune
