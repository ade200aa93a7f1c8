#pragma once

#include <optional>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/gui/Widget.h"

namespace kestrune {

/// Which control this is. Calls come and go between events, so their order cannot tell.
struct ControlKey {
    Rect rect;
    const Style* style = nullptr;

    bool Matches(const ControlKey& other) const;
};

/// What Gui and GuiSystem share. No other code needs it.
struct GuiState {
    /// What a Gui::Scope saves.
    struct Frame {
        Transform2D transform;
        Rect clip;
        Color tint{1, 1, 1, 1};
        bool interactable = true;
        bool scrolls = false;  ///< inside a scroll view
    };

    /// A pointer that went down on a control and is still down.
    struct Press {
        int pointer;
        ControlKey control;
        Vec2 corner;  ///< of the control on the screen, when it was pressed
        Vec2 start;
        Vec2 position;
        float grabbedScroll = 0;  ///< where a scroll bar's view stood, when it was pressed
    };

    GuiEvent event;
    bool eventUsed = false;
    std::vector<Press> presses;
    std::optional<Vec2> mouse;
    std::optional<ControlKey> hovered;

    // Of the running handler.
    Skin* skin = nullptr;
    int depth = 0;
    Frame frame;
    std::vector<Frame> savedFrames;

    std::vector<Widget> widgets;
};

}  // namespace kestrune
