#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/gui/Widget.h"
#include "platform/text/TextFormat.h"

// A picture is a recipe, so it is sharp in any rectangle. Places in it are shares of a box, from the top left; fixed
// lengths are in points, which are pixels at the base screen height.

namespace kestrune {

/// One colour, or a blend of two from top to bottom or from left to right.
struct Fill {
    Color from{0, 0, 0, 0};
    Color to{0, 0, 0, 0};
    bool across = false;

    bool IsClear() const { return from.a <= 0 && to.a <= 0; }
};

/// A box with round corners, an ellipse or a convex polygon.
struct ShapeLayer {
    Fill fill;
    Fill edge;
    float edgeWidth = 1;  ///< points, inwards
    Color glow{0, 0, 0, 0};
    float glowWidth = 6;  ///< points, outwards
    float radius = 0;     ///< points
    Vec2 slant;           ///< how far the left and the right side lean, in box heights
    bool ellipse = false;
    std::vector<Vec2> corners;  ///< of the polygon, if it is one
};

/// A soft pool of light that fades out towards the box's inner ellipse.
struct SpotLayer {
    Color color;
};

struct LineLayer {
    std::vector<Vec2> points;
    Color color;
    float width = 1;  ///< points
    Fill under;       ///< between the line and the bottom of the box
};

/// Words or an icon, set smaller where they would leave the box.
struct TextLayer {
    std::string text;
    TextFormat format;  ///< its size is a share of the box's height
    bool shadow = false;
};

struct ImageLayer {
    /// Gives the texture for a box of this many pixels. It is first called when the layer is drawn.
    std::function<TextureRef(Vec2 pixels)> texture;
    bool stretch = false;  ///< else it keeps its proportions, in the middle of the box
    float tile = 0;        ///< if above 0 it repeats, each copy this many points wide
};

struct Layer;

/// Layers from back to front.
struct Picture {
    std::vector<Layer> layers;
};

struct Layer {
    enum class When { Always, Desktop, Phone };

    std::variant<Picture, ShapeLayer, SpotLayer, LineLayer, TextLayer, ImageLayer> content;

    // Its place, worked out in this order.
    Rect box{0, 0, 1, 1};
    glm::vec4 inset{0};                    ///< points taken off the left, top, right and bottom
    Vec2 size;                             ///< points; 0 leaves that side as it is
    float aspect = 0;                      ///< if above 0 the box shrinks to this width over height
    Anchor anchor = Anchor::MiddleCenter;  ///< where a box that has shrunk stays
    float rotation = 0;                    ///< degrees clockwise about the box's centre
    bool mirror = false;

    Color tint{1, 1, 1, 1};
    When when = When::Always;
};

}  // namespace kestrune
