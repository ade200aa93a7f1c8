#pragma once

#include "platform/scene/Math.h"

namespace kestrune {

/// Pixels, from the bottom left. For two fingers it describes the point between them.
struct DragGesture {
    Vec2 position;
    Vec2 delta;            ///< since the last event
    bool started = false;  ///< the first event of this drag
};

/// Inherited by a component that wants gestures. It gets them while it is running, before its frame step.
class GestureListener {
public:
    virtual void OnDrag(const DragGesture&) {}
    virtual void OnTwoFingerDrag(const DragGesture&) {}

    /// The change of the gap between the fingers in pixels, positive when they part. The mouse wheel pinches too.
    virtual void OnPinch(float /*gapChange*/) {}

protected:
    ~GestureListener() = default;
};

/// For the frame loop's gesture phase.
void RecogniseGestures();

}  // namespace kestrune
