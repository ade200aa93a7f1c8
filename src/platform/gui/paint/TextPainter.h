#pragma once

#include <string>
#include <unordered_map>

#include "platform/gui/paint/GlyphAtlas.h"
#include "platform/gui/paint/Shapes.h"
#include "platform/text/TextLayout.h"

namespace kestrune {

/// Turns texts into quads. A text that was drawn in the last frame is not set again.
class TextPainter {
public:
    struct Options {
        bool shrinkToFit = false;
        bool shadow = false;
    };

    /// Forgets the layouts that the last frame did not use.
    void BeginFrame();
    void Add(TriangleBatch& batch, const std::string& text, const TextFormat& format, const Placement& place,
             Options options);
    GlyphAtlas& Atlas() { return atlas_; }

private:
    struct SetText {
        TextFormat format;
        Vec2 room;
        bool shrinkToFit;
        TextLayout layout;
        bool used = true;
    };

    const TextLayout& LayoutOf(const std::string& text, const TextFormat& format, Vec2 room, bool shrinkToFit);
    void AddGlyphs(TriangleBatch& batch, const TextLayout& layout, Vec2 origin, const Transform2D& transform, Ink tint);

    std::unordered_multimap<std::string, SetText> layouts_;
    GlyphAtlas atlas_;
};

}  // namespace kestrune
