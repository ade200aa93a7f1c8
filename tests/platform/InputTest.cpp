/*
 * Feeds raw pointer, key and text events into the input layer and checks what the game sees of
 * them frame by frame. Events wait until BeginFrame() takes them in, and a press and release that
 * arrive together are spread over two frames so that neither is missed. On top of that come the
 * on-screen keyboard, the recognition of drags and pinches, and the paging by swipes.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/input/Gestures.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/input/SwipePager.h"
#include "platform/scene/Object.h"

namespace kestrune {
namespace {

using Kind = PointerEvent::Kind;

TEST(Input, AClickWithinOneFrameIsSeenAsBeganThenEnded) {
    InputFeed::Pointer(Kind::Press, {100, 20});
    InputFeed::Pointer(Kind::Release, {100, 10});
    InputFeed::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Began);
    // Pointer events count y from the top and touches from the bottom: 720 - 20 = 700. Moving up
    // from 20 to 10 is therefore a change of +10.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 700));
    InputFeed::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, 10));
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, AQuickKeyStrokeIsNotLost) {
    InputFeed::KeyChange(Key::Z, true);
    InputFeed::KeyChange(Key::Z, false);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Pressed(Key::Z) && Input::Held(Key::Z));
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Released(Key::Z) && !Input::Held(Key::Z));
}

TEST(Input, AnOpenKeyboardTakesTheKeys) {
    // Backspace removes the whole é, both its bytes, and the number pad drops the z from the text,
    // which leaves 125.
    const auto entry = ScreenKeyboard::Open("1é", {.layout = KeyboardOptions::Layout::NumberPad});
    InputFeed::KeyChange(Key::Backspace, true);
    InputFeed::KeyChange(Key::Z, true);
    InputFeed::Text("z25");
    InputFeed::BeginFrame();
    EXPECT_EQ(entry->text, "125");
    EXPECT_FALSE(Input::Held(Key::Z));

    InputFeed::KeyChange(Key::Escape, true);
    InputFeed::BeginFrame();
    EXPECT_TRUE(entry->Cancelled());
    // Cancelling brings back the text that the keyboard was opened with.
    EXPECT_EQ(entry->text, "1é");
    EXPECT_FALSE(ScreenKeyboard::Current());
}

struct Orbit : Component, GestureListener {
    int starts = 0;
    float pinched = 0;
    void OnDrag(const DragGesture& drag) override { starts += drag.started; }
    void OnPinch(float change) override { pinched += change; }
};

TEST(Input, DragsAndPinchesAreRecognised) {
    const Orbit& orbit = Object::Create("camera").Add<Orbit>();
    const auto feed = [](Kind kind, float x, long finger) {
        InputFeed::Pointer(kind, {x, 300}, finger);
        InputFeed::BeginFrame();
        RecogniseGestures();
    };
    feed(Kind::Press, 300, 0);
    // One unit is too little for a drag. The move to 350 starts it, and the next move belongs to
    // the same drag.
    feed(Kind::Drag, 301, 0);
    EXPECT_EQ(orbit.starts, 0);
    feed(Kind::Drag, 350, 0);
    feed(Kind::Drag, 400, 0);
    EXPECT_EQ(orbit.starts, 1);
    feed(Kind::Press, 500, 1);
    // The first finger rests at 400, so the distance grows from 100 to 160, a pinch of 60.
    feed(Kind::Drag, 560, 1);
    EXPECT_FLOAT_EQ(orbit.pinched, 60);
}

TEST(Input, SwipesAndEdgeTapsTurnPagesWithinTheRange) {
    SwipePager pager;
    pager.touchArea = {0, 0, 1280, 720};
    pager.leftEdge = {0, 0, 100, 720};
    SwipePager::MaximumPage = 2;
    const auto pageAfter = [&](float from, float to) {
        InputFeed::Pointer(Kind::Press, {from, 300});
        InputFeed::Pointer(Kind::Release, {to, 300});
        // The press and the release are taken in over two frames, and the others give the smooth
        // page time to arrive.
        for (int frame = 0; frame < 60; ++frame) {
            InputFeed::BeginFrame();
            pager.Step(true);
        }
        return pager.SmoothPage();
    };
    EXPECT_EQ(pageAfter(600, 600), 0);
    EXPECT_EQ(pageAfter(600, 500), 1);
    // A swipe of 1000 turns one page, like the swipe of 100 before it. The pager keeps its page
    // from line to line, so the order of these checks matters.
    EXPECT_EQ(pageAfter(1200, 200), 2);
    // A tap inside the left edge goes back a page, while the first tap, in the middle, did
    // nothing.
    EXPECT_EQ(pageAfter(50, 50), 1);
}

}  // namespace
}  // namespace kestrune
