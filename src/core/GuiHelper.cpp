/*
 * Draws a line as a thin textured rectangle that is laid out level from the start point and then
 * turned about it. The public overloads only choose the texture and how it fills the strip.
 */
#include "core/GuiHelper.h"

#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"

namespace kestrune {
namespace {

enum class Fill { Stretched, Tiled };

void DrawStrip(Vec2 start, Vec2 end, const std::shared_ptr<Texture>& texture, int thickness, Fill fill) {
    if (!texture) return;
    // Zero or a negative thickness still gives a line of one pixel.
    thickness = std::max(thickness, 1);
    const Rect strip{start.x, start.y - thickness / 2, glm::distance(start, end), static_cast<float>(thickness)};
    // In units of the texture's size: a strip 100 long with a texture 32 wide repeats it 3.125
    // times.
    const Rect tiles{0, 0, strip.width / texture->Width(), strip.height / texture->Height()};
    Gui& gui = Gui::Current();
    // Straight down, from (0, 0) to (0, 10), gives atan2(10, 0), which is 90 degrees.
    const auto turned = gui.Rotated(glm::degrees(std::atan2(end.y - start.y, end.x - start.x)), start);
    gui.DrawTexture(strip, texture, fill == Fill::Tiled ? tiles : Rect{0, 0, 1, 1});
}

}  // namespace

void GuiHelper::DrawLine(Vec2 start, Vec2 end, const Color& color, int thickness) {
    static const auto white = std::make_shared<Texture>(Image(1, 1, {1, 1, 1, 1}));
    const auto tinted = Gui::Current().Tinted(color);
    DrawLineStretched(start, end, white, thickness);
}

void GuiHelper::DrawLine(Vec2 start, Vec2 end, const std::shared_ptr<Texture>& texture, int thickness) {
    DrawStrip(start, end, texture, thickness, Fill::Tiled);
}

void GuiHelper::DrawLineStretched(Vec2 start, Vec2 end, const std::shared_ptr<Texture>& texture, int thickness) {
    DrawStrip(start, end, texture, thickness, Fill::Stretched);
}

}  // namespace kestrune
