#pragma once

#include <memory>
#include <string>

#include "platform/gui/Style.h"
#include "platform/scene/Math.h"

namespace kestrune {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// An affine map of the plane.
struct Transform2D {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// The linear map of the two axes, with `pivot` staying where it is.
    static Transform2D About(Vec2 pivot, Vec2 xAxis, Vec2 yAxis) {
        return {xAxis, yAxis, pivot - xAxis * pivot.x - yAxis * pivot.y};
    }
    static Transform2D Rotation(float degrees, Vec2 pivot);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// First `inner`, then this.
    Transform2D operator*(const Transform2D& inner) const;
    Transform2D Inverse() const;
    /// The smallest upright rectangle that holds the mapped one.
    Rect Bounds(const Rect& rect) const;
    bool IsTranslation() const { return xAxis == Vec2(1, 0) && yAxis == Vec2(0, 1); }
};

/// The area that both cover; it has no size if there is none.
Rect Overlap(const Rect& a, const Rect& b);

/// One control as a repaint left it: all that is needed to draw it, or to tell what the player sees.
struct Widget {
    enum class Kind { Label, Box, Button, RepeatButton, Toggle, Texture };
    enum class Touch { None, Hovered, Held };

    Kind kind = Kind::Label;
    const Style* style = nullptr;  ///< never null; it has no name if the control has no style
    std::string text;              ///< with its tags
    TextFormat format;             ///< the style's, at the time of the call
    bool shrinkToFit = false;      ///< the style's, at the time of the call
    TextureRef texture;
    Rect uv;

    Rect rect;              ///< as the handler gave it
    Transform2D transform;  ///< from the handler's coordinates to the screen
    Rect clip;              ///< on the screen
    Color tint;

    bool pressable = false;
    bool on = false;
    bool raised = false;  ///< drawn over the rest of its handler's widgets, as a scroll bar is
    Touch touch = Touch::None;

    /// The part of the screen that it covers, after clipping.
    Rect ScreenRect() const { return Overlap(transform.Bounds(rect), clip); }
    /// False for a text just outside a scroll view, which is kept because it may overflow into it.
    bool IsOnScreen() const;
    /// Its text without tags, or else its picture's caption.
    std::string VisibleText() const;
};

std::string_view NameOf(Widget::Kind kind);

}  // namespace kestrune
