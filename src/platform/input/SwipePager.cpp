/*
 * Lets the first touch drag a strip of pages and picks a whole page when it ends. A touch counts
 * only if it began inside `touchArea`; the target then follows the finger until `Finish` updates
 * the shared `CurrentPage`. The shown page eases towards the target on every step.
 */
#include "platform/input/SwipePager.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

constexpr float GlideRate = 12;         ///< a second
constexpr float ShortestSwipe = 0.08f;  ///< in pages

float WithinRange(float page) {
    return std::max(std::min(page, SwipePager::MaximumPage), std::max(SwipePager::StartPage, 0.f));
}

}  // namespace

void SwipePager::Step(bool takesInput) {
    float aim = CurrentPage;
    if (!takesInput || Input::Touches().empty()) {
        pressedAt_.reset();
    } else {
        const Touch& touch = Input::Touches().front();
        const Vec2 at = touch.GuiPosition();
        if (touch.phase == Touch::Phase::Began && touchArea.Contains(at)) pressedAt_ = at;
        if (pressedAt_) aim = WithinRange(CurrentPage + (pressedAt_->x - at.x) / pageWidth);
        if (pressedAt_ && touch.phase == Touch::Phase::Ended) Finish(*pressedAt_, at);
        if (touch.Lifted()) pressedAt_.reset();
    }
    smoothPage_ = Lerp(smoothPage_, aim, 1 - std::exp(-GlideRate * Time::UnscaledDelta()));
    if (std::abs(aim - smoothPage_) < 1e-3f) smoothPage_ = aim;
}

void SwipePager::Finish(Vec2 from, Vec2 to) {
    const float swipe = (from.x - to.x) / pageWidth;
    // With pages 500 wide, a swipe of 60 is 0.12 pages and still turns one; 800 is 1.6 and turns
    // two. Below 0.08 it is a tap, judged by the edge it ends on.
    const float pages = std::abs(swipe) >= ShortestSwipe
                            ? std::copysign(std::max(1.f, std::round(std::abs(swipe))), swipe)
                            : static_cast<float>(rightEdge.Contains(to) - leftEdge.Contains(to));
    if (pages != 0) CurrentPage = WithinRange(CurrentPage + pages);
}

}  // namespace kestrune
