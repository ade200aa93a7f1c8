/*
 * Turns the widgets of a repaint into one batch of triangles and draws it. Each widget becomes a
 * placement of box, transform, tint and pixels per point, which PlaceLayer narrows for each layer
 * of its picture, nested pictures included, until a shape, spot, line, text or image adds geometry
 * to the batch. Widgets and layers are added from back to front, and that order is what puts one
 * over another. Text also fills the glyph atlas that the batch is drawn with, so the batch has to
 * be complete before it is drawn.
 */
#include "platform/gui/GuiPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Picture.h"
#include "platform/gui/paint/Shapes.h"
#include "platform/gui/paint/TextPainter.h"
#include "platform/render/Texture.h"

namespace kestrune {
namespace {

constexpr float DesignAspect = 16.0f / 9;
constexpr float HoverBrightness = 1.22f;
constexpr float HeldBrightness = 0.75f;

Rect Shrunk(const Rect& box, Vec2 size, Anchor anchor) {
    const Vec2 corner = AnchorBlock(size, box, anchor);
    return {corner.x, corner.y, size.x, size.y};
}

// The largest size of this aspect that the room can hold. A room of 200 by 100 with aspect 1 gives
// the smaller of (200, 100) and (100, 200) on each side, so 100 by 100.
Vec2 Fitted(Vec2 room, float aspect) { return glm::min(room, Vec2(room.y * aspect, room.x / aspect)); }

/// Moves the box's edges onto whole pixels, where they are sharp. A thin box keeps at least one pixel.
Placement Snapped(Placement place) {
    const Transform2D& transform = place.transform;
    // Turned or scaled boxes are left as they are. Flipped ones still go on, as only the axes'
    // absolute values count.
    if (glm::abs(transform.xAxis) != Vec2(1, 0) || glm::abs(transform.yAxis) != Vec2(0, 1)) return place;
    const Rect exact = transform.Bounds(place.box);
    const Vec2 low = glm::round(Vec2(exact.x, exact.y));
    const Vec2 high = glm::round(Vec2(exact.x + exact.width, exact.y + exact.height));
    const auto side = [](float length, float snapped) {
        return length < 4 ? std::max(std::round(length), 1.0f) : snapped;
    };
    // The rounding was done on the screen, but the box is stored in coordinates from before the
    // transform, so it has to be mapped back.
    place.box = transform.Inverse().Bounds(
        {low.x, low.y, side(exact.width, high.x - low.x), side(exact.height, high.y - low.y)});
    return place;
}

Placement Mirrored(Placement place, Vec2 flip) {
    if (flip == Vec2(1, 1)) return place;
    // The flip turns about the box's centre, so the box stays in its place. It is also multiplied
    // into `flip`, so that text deeper in the picture can undo it.
    place.transform = place.transform * Transform2D::About(place.At({0.5f, 0.5f}), {flip.x, 0}, {0, flip.y});
    place.flip *= flip;
    return place;
}

Placement PlaceLayer(const Layer& layer, Placement place) {
    const glm::vec4 inset = layer.inset * place.point;
    const Vec2 corner = place.At({layer.box.x, layer.box.y}) + Vec2(inset.x, inset.y);
    const Vec2 room =
        Vec2(layer.box.width, layer.box.height) * place.Size() - Vec2(inset.x + inset.z, inset.y + inset.w);
    // Each side is chosen on its own: with 2 pixels to a point, a size of (30, 0) in a room of 200
    // by 80 gives 60 by 80. The aspect comes after this and can only shrink the result.
    Vec2 size = glm::mix(room, layer.size * place.point, glm::greaterThan(layer.size, Vec2(0)));
    if (layer.aspect > 0) size = Fitted(size, layer.aspect);

    place.box = Shrunk({corner.x, corner.y, room.x, room.y}, size, layer.anchor);
    // Tints multiply, so a layer in a nested picture also takes on the tints of the pictures and
    // the widget around it.
    place.tint *= InkOf(layer.tint);
    if (layer.rotation != 0)
        place.transform = place.transform * Transform2D::Rotation(layer.rotation, place.At({0.5f, 0.5f}));
    // Rotation and mirroring pivot on the box's centre, so they have to wait until the box is
    // final.
    return Mirrored(place, {layer.mirror ? -1 : 1, 1});
}

bool IsForThisDevice(const Layer& layer) {
    return layer.when == Layer::When::Always || (layer.when == Layer::When::Phone) == Device::IsPhone();
}

/// Font sizes follow the screen's height but rectangles its width, so on a squarer screen text has to give way.
TextFormat ForThisScreen(TextFormat format) {
    const Vec2 screen = ScreenSize();
    // The root goes into both the size and the width scale, so a line's width shrinks by the whole
    // ratio but its height only by the root. On a 4:3 screen the ratio is 0.75, and the root of
    // 0.755 is about 0.87. The 0.005 lets a screen slightly narrower than 16:9 keep the full size.
    const float squeeze = std::sqrt(std::min(screen.x / screen.y / DesignAspect + 0.005f, 1.0f));
    format.size *= squeeze;
    format.widthScale *= squeeze;
    return format;
}

Ink TintOf(const Widget& widget) {
    // A button that fills the screen is a backdrop, and does not light up.
    const bool reacts = widget.touch != Widget::Touch::None && std::abs(widget.rect.height) < ScreenSize().y * 0.8f;
    const float brightness = !reacts ? 1 : widget.touch == Widget::Touch::Held ? HeldBrightness : HoverBrightness;
    return InkOf(widget.tint) * Ink(brightness, brightness, brightness, 1);
}

/// Textures have v = 0 at the bottom, and quads start at the top.
Rect FromTop(const Rect& uv) { return {uv.x, uv.y + uv.height, uv.width, -uv.height}; }

}  // namespace

struct GuiPainter::Tools {
    TriangleBatch batch;
    TextPainter texts;

    void Add(const Widget& widget) {
        const Style& style = *widget.style;
        // The picture and the text need a box with positive sides. The texture below takes the
        // rectangle as the handler gave it, negative sides included.
        const Placement place{widget.rect.Normalized(), widget.transform, TintOf(widget),
                              ScreenSize().y / BaseScreenHeight};
        batch.SetClip(widget.clip);
        if (widget.texture) {
            const bool repeat = widget.uv.x + widget.uv.width > 1 || widget.uv.y + widget.uv.height > 1;
            batch.AddQuad(widget.transform, widget.rect, FromTop(widget.uv), place.tint, widget.texture, repeat);
        }
        if (const Picture* picture = (widget.on && style.onPicture ? style.onPicture : style.picture).get()) {
            // Normalizing the box lost the sign of its sides, so a negative width or height comes
            // back here as a mirrored picture.
            Add(*picture, Mirrored(place, {widget.rect.width < 0 ? -1 : 1, widget.rect.height < 0 ? -1 : 1}));
        }
        if (!widget.text.empty() && !style.name.empty()) {
            // The padding (x, y) becomes the inset (x, y, x, y), which takes the same off opposite
            // sides.
            const Layer padded{.inset = {style.padding, style.padding}};
            texts.Add(batch, widget.text, ForThisScreen(widget.format), PlaceLayer(padded, place),
                      {widget.shrinkToFit, style.shadow});
        }
    }

    // A nested picture comes back to this overload through the visit, with its own placement as
    // the outer one of its layers.
    void Add(const Picture& picture, const Placement& outer) {
        for (const Layer& layer : picture.layers) {
            const Placement place = PlaceLayer(layer, outer);
            // Asking for sides above 0, and negating that, also drops a box whose size is not a
            // number.
            if (!IsForThisDevice(layer) || !(place.box.width > 0 && place.box.height > 0)) continue;
            std::visit([&](const auto& content) { Add(content, place); }, layer.content);
        }
    }

    void Add(const ShapeLayer& shape, const Placement& place) { AddShape(batch, shape, Snapped(place)); }
    void Add(const SpotLayer& spot, const Placement& place) { AddSpot(batch, spot, place); }
    void Add(const LineLayer& line, const Placement& place) { AddLine(batch, line, place); }

    void Add(const TextLayer& layer, const Placement& place) {
        TextFormat format = layer.format;
        // A size of 0.6 in a box 33 pixels high gives 19.8, which is set at 20. A tiny box still
        // gets a size of 1.
        format.size = std::max(std::round(format.size * place.box.height), 1.0f);
        // In a mirrored picture words move, but still read forwards.
        const bool isIcon = format.face == Typeface::Icons;
        // Flipping a second time by the same signs cancels the mirroring about the text's own
        // centre, so it stays where the mirrored picture puts it. Icons keep the flip.
        texts.Add(batch, layer.text, format, isIcon ? place : Mirrored(place, place.flip), {true, layer.shadow});
    }

    void Add(const ImageLayer& layer, Placement place) {
        const float tile = layer.tile * place.point;
        const TextureRef texture = layer.texture(tile > 0 ? Vec2(tile) : place.Size());
        if (!texture) return;
        const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
        Rect uv{0, 1, 1, -1};
        if (tile > 0) {
            // The uv size counts the copies. In a box of 300 by 100 with tiles 50 wide and a
            // texture of aspect 2, that is 6 across and, as each copy is 25 high, 4 down.
            uv = {0, 1, place.box.width / tile, -place.box.height / tile * aspect};
        } else if (!layer.stretch) {
            place.box = Shrunk(place.box, Fitted(place.Size(), aspect), Anchor::MiddleCenter);
        }
        batch.AddQuad(place.transform, Snapped(place).box, uv, place.tint, texture, tile > 0);
    }

    void AddAll(std::span<const Widget> widgets) {
        // Prepare may come here twice for one repaint, so what the first pass added has to go.
        batch.Clear();
        for (const Widget& widget : widgets) Add(widget);
    }
};

GuiPainter::GuiPainter() = default;
GuiPainter::~GuiPainter() = default;

int GuiPainter::Prepare(std::span<const Widget> widgets) {
    if (!tools_) tools_ = std::make_unique<Tools>();
    tools_->texts.BeginFrame();
    tools_->AddAll(widgets);
    // Once the atlas is full, new letters get empty entries. Clearing it also moves the letters
    // that did fit, so the quads already in the batch are out of date and all widgets are added
    // again. This happens at most once for each call, so it cannot loop.
    if (GlyphAtlas& atlas = tools_->texts.Atlas(); atlas.IsFull()) {
        atlas.Clear();
        tools_->AddAll(widgets);
    }
    return tools_->batch.DrawCalls();
}

void GuiPainter::Paint(std::span<const Widget> widgets) {
    // Making the picture of a model draws elsewhere.
    GLint target = 0;
    // This has to be read before Prepare, which may leave another framebuffer bound.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    Prepare(widgets);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    tools_->batch.Draw(tools_->texts.Atlas(), ScreenSize());
}

}  // namespace kestrune
