/*
 * Collects coloured corners and indices and sends them to OpenGL in one upload. The Add methods
 * first call Begin, which continues the last draw call or opens a new one, and then append their
 * corners and indices. Draw issues the calls in the order of adding, which blending depends on.
 * The lists stay until Clear, and the clip outlasts even that.
 */
#include "platform/gui/paint/TriangleBatch.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "platform/gui/paint/GlyphAtlas.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace kestrune {
namespace {

void Scissor(const Rect& clip, float screenHeight) {
    // OpenGL counts from the bottom. Rounding the borders instead of the size lets adjoining clips
    // meet without a gap: on a screen 100 high, y 10.4 and height 20.3 give low 69 and high 90.
    const glm::ivec2 low = glm::round(Vec2(clip.x, screenHeight - clip.y - clip.height));
    const glm::ivec2 high = glm::round(Vec2(clip.x + clip.width, screenHeight - clip.y));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

void TriangleBatch::Clear() {
    corners_.clear();
    indices_.clear();
    calls_.clear();
}

// Has to run before the new corners and indices are added, because it takes the present sizes of
// both lists as their start. An earlier call is not continued even if it matches, since that would
// change what covers what.
std::uint32_t TriangleBatch::Begin(const TextureRef& texture, bool repeat) {
    const Call* last = calls_.empty() ? nullptr : &calls_.back();
    if (!last || last->texture != texture || last->repeat != repeat || last->clip != clip_) {
        calls_.push_back({texture, repeat, clip_, indices_.size()});
    }
    return static_cast<std::uint32_t>(corners_.size());
}

void TriangleBatch::AddSolid(std::span<const Point> points) {
    // Solid corners take their uv from the glyph atlas, so shapes and letters can share a draw
    // call.
    for (const Point& point : points) corners_.push_back({point.position, Vec2(GlyphAtlas::SolidUv), point.ink});
}

void TriangleBatch::AddFan(std::span<const Point> points) {
    const std::uint32_t first = Begin(nullptr, false);
    AddSolid(points);
    for (std::uint32_t i = 2; i < points.size(); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void TriangleBatch::AddBand(std::span<const Point> a, std::span<const Point> b, bool closed) {
    const std::uint32_t first = Begin(nullptr, false);
    const auto count = static_cast<std::uint32_t>(a.size());
    AddSolid(a);
    AddSolid(b);
    for (std::uint32_t i = closed ? 0 : 1; i < count; ++i) {
        const std::uint32_t here = first + i;
        // When closed, i = 0 wraps round to the last point and joins the ends. Indices into b are
        // counted from the size of a, so the rows must be equally long.
        const std::uint32_t before = first + (i + count - 1) % count;
        indices_.insert(indices_.end(), {before, here, here + count, before, here + count, before + count});
    }
}

void TriangleBatch::AddQuad(const Transform2D& transform, const Rect& rect, const Rect& uv, Ink ink,
                            const TextureRef& texture, bool repeat) {
    const std::uint32_t first = Begin(texture, repeat);
    for (const Vec2& at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners_.push_back({transform({rect.x + at.x * rect.width, rect.y + at.y * rect.height}),
                            {uv.x + at.x * uv.width, uv.y + at.y * uv.height},
                            ink});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void TriangleBatch::Upload() {
    if (vertexArray_ == 0) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(2, buffers_);
    }
    // The vertex array records the index buffer and the attributes, so it is bound before they are
    // set.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners_) * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices_) * sizeof(std::uint32_t), indices_.data(),
                 GL_STREAM_DRAW);

    // Position and uv go as one attribute.
    for (const GLuint attribute : {0, 1}) {
        glEnableVertexAttribArray(attribute);
        // A corner is eight floats: attribute 1, the ink, starts at byte 16.
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                              reinterpret_cast<const void*>(attribute * sizeof(glm::vec4)));
    }
}

void TriangleBatch::Draw(GlyphAtlas& atlas, Vec2 size) {
    if (calls_.empty()) return;
    Upload();
    Shader& shader = Shader::Get("gui");
    shader.Use();
    shader.Set("screenSize", size);
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // Inks are premultiplied, so the source must not be multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        // A call ends where the next one starts: with first indices 0 and 30 out of 36, the calls
        // draw 30 and 6.
        const std::size_t end = i + 1 < calls_.size() ? calls_[i + 1].firstIndex : indices_.size();
        call.texture ? call.texture->Bind(0, call.repeat, call.repeat) : atlas.Bind();
        Scissor(call.clip, size.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - call.firstIndex), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace kestrune
