#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gui/Widget.h"

namespace kestrune {

class GlyphAtlas;

/// Premultiplied screen colour.
using Ink = glm::vec4;

inline Ink InkOf(const Color& color) { return {color.r * color.a, color.g * color.a, color.b * color.a, color.a}; }

/// The GUI's triangles in screen pixels. Neighbours that share a texture and a clip go in one draw call.
class TriangleBatch {
public:
    struct Point {
        Vec2 position;
        Ink ink;
    };

    void Clear();
    void SetClip(const Rect& clip) { clip_ = clip; }

    /// A convex polygon.
    void AddFan(std::span<const Point> points);
    /// The strip between two rows of equally many points.
    void AddBand(std::span<const Point> a, std::span<const Point> b, bool closed);
    /// A null texture is the glyph atlas. `uv` starts at the top left corner.
    void AddQuad(const Transform2D& transform, const Rect& rect, const Rect& uv, Ink ink,
                 const TextureRef& texture = nullptr, bool repeat = false);

    /// Draws into the bound framebuffer, which is `size` pixels large.
    void Draw(GlyphAtlas& atlas, Vec2 size);
    int DrawCalls() const { return static_cast<int>(calls_.size()); }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Ink ink;
    };

    struct Call {
        TextureRef texture;
        bool repeat;
        Rect clip;
        std::size_t firstIndex;
    };

    /// Returns the number that the next corner will have.
    std::uint32_t Begin(const TextureRef& texture, bool repeat);
    void AddSolid(std::span<const Point> points);
    void Upload();

    std::vector<Corner> corners_;
    std::vector<std::uint32_t> indices_;
    std::vector<Call> calls_;
    Rect clip_;
    unsigned vertexArray_ = 0;
    unsigned buffers_[2] = {};
};

}  // namespace kestrune
