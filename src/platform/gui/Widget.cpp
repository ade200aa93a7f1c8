/*
 * Holds the geometry that takes a widget's rectangle from its handler's coordinates to the screen,
 * and the tests of what the player sees there.
 */
#include "platform/gui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text/RichText.h"

namespace kestrune {

Transform2D Transform2D::Rotation(float degrees, Vec2 pivot) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // As y points down, positive angles turn clockwise: 90 degrees takes (1, 0) to (0, 1).
    return About(pivot, {cosine, sine}, {-sine, cosine});
}

Transform2D Transform2D::operator*(const Transform2D& inner) const {
    const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    // Axes are directions, so they are only turned. The origin is a point and goes through the
    // whole map.
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
}

Transform2D Transform2D::Inverse() const {
    // The axes must not be parallel or zero, as the determinant is then 0 and there is no inverse.
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    Transform2D inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The inverse's own origin is still 0 here, so this call applies just its axes.
    inverse.origin = -inverse(origin);
    return inverse;
}

Rect Transform2D::Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)({rect.x + rect.width / 2, rect.y + rect.height / 2});
    // The absolute values add up the reach of both sides: 100 by 20 turned by 90 degrees gives 20
    // by 100. A negative side comes out positive.
    const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    return {left, top, std::max(std::min(a.x + a.width, b.x + b.width) - left, 0.0f),
            std::max(std::min(a.y + a.height, b.y + b.height) - top, 0.0f)};
}

bool Widget::IsOnScreen() const {
    const Rect shown = ScreenRect();
    return shown.width > 0 && shown.height > 0;
}

std::string Widget::VisibleText() const { return text.empty() ? style->caption : StripTags(text, format.markup); }

std::string_view NameOf(Widget::Kind kind) {
    // These have to stay in the order of Widget::Kind, whose value is the index.
    constexpr std::array Names{"label", "box", "button", "repeat-button", "toggle", "texture"};
    return Names[static_cast<std::size_t>(kind)];
}

}  // namespace kestrune
