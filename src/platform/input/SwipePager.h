#pragma once

#include <optional>

#include "platform/scene/Math.h"

namespace kestrune {

/// Turns swipes and taps on the edges into a page number. Its owner steps it once a frame.
class SwipePager {
public:
    // Whole numbers, shared by all pagers and written by other code too.
    static inline float CurrentPage = 0, StartPage = 0, MaximumPage = 10;

    // Pixels from the screen's top left.
    Rect touchArea, leftEdge, rightEdge;
    float pageWidth = 500;

    /// Without input it only glides.
    void Step(bool takesInput);

    /// The page on show: between two pages while the strip moves.
    float SmoothPage() const { return smoothPage_; }

private:
    void Finish(Vec2 from, Vec2 to);

    float smoothPage_ = CurrentPage;
    std::optional<Vec2> pressedAt_;
};

}  // namespace kestrune
