#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/text/TextFormat.h"

namespace kestrune {

/// The finish of lettering: what the sticker materials choose between.
enum class TextLook { Plain, Outline, MetallicGreen, Logo, Glow };

/// How a `Text3D` is set.
struct Lettering {
    float height = 0.2f;  ///< metres to the em
    Color color = Colors::White;
    Typeface face = Typeface::Body;
    bool bold = true;
    Anchor anchor = Anchor::MiddleCenter;  ///< the point of the text that sits at the object's origin
    TextLook look = TextLook::Plain;
    float emission = 0.15f;  ///< about 2 for a lit board
    Vec2 room;               ///< metres; a larger text is shrunk to fit. Zero is no limit.

    bool operator==(const Lettering&) const = default;
};

/// Text in its object's x-y plane, with the tags of `Markup::Sticker`. It reads from the -z side, looking along +z,
/// and cannot be seen from behind.
class Text3D : public Drawable {
public:
    explicit Text3D(std::string text = {}, const Lettering& lettering = {})
        : text(std::move(text)), lettering(lettering) {}

    std::string text;
    Lettering lettering;

    void Submit(DrawList& list) const override;

private:
    /// The picture of the text, made again when the text has changed and is next drawn.
    struct Card {
        std::string text;
        Lettering lettering;
        MeshRef mesh;
        Material material;
    };

    static Card MakeCard(const std::string& text, const Lettering& lettering);

    mutable Card card_;
};

}  // namespace kestrune
