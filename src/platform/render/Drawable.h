#pragma once

#include "platform/scene/Object.h"

namespace kestrune {

class DrawList;

/// A component that shows something while it is enabled and its object is active.
class Drawable : public Component {
public:
    /// Adds what it shows to this frame's list.
    virtual void Submit(DrawList& list) const = 0;
};

}  // namespace kestrune
