#pragma once

#include "platform/render/Image.h"

namespace kestrune {

/// Whether this thread has a GL context. A run that draws nothing has none.
bool CanDraw();

/// What the bound framebuffer holds in its bottom left corner, as it is stored.
Image ReadPixels(int width, int height);

/// A surface to draw on off screen: colour and depth, multisampled if `samples` is above 0.
class Framebuffer {
public:
    Framebuffer(int width, int height, int samples = 0);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Makes it the target of drawing and reading, with the viewport over all of it.
    void Bind() const;
    /// Binds what was drawn as a texture. Not for a multisampled one.
    void BindPicture(int unit) const;
    /// Copies its colours to a part of the bound framebuffer, stretching them if need be. A multisampled one can only
    /// be
    /// copied whole, to another `Framebuffer` of its size.
    void CopyTo(glm::ivec2 corner, glm::ivec2 size) const;
    bool Matches(int width, int height) const { return width == width_ && height == height_; }

private:
    int width_, height_, samples_;
    unsigned name_ = 0, color_ = 0, depth_ = 0;
};

/// Puts back, when it ends, the GL state that drawing a scene changes. A picture can thus be made in the middle of
/// other drawing.
class GlStateScope {
public:
    GlStateScope();
    GlStateScope(const GlStateScope&) = delete;
    GlStateScope& operator=(const GlStateScope&) = delete;
    ~GlStateScope();

    /// Binds the framebuffer that was bound at the start.
    void BindTarget() const;

private:
    int drawTarget_, readTarget_, viewport_[4], program_, vertexArray_, arrayBuffer_, activeUnit_, texture_, blend_[4];
    bool switches_[4];
};

}  // namespace kestrune
