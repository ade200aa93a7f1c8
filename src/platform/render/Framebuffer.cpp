/*
 * Wraps off-screen GL surfaces, reading back of pixels, and the saving of GL state. A Framebuffer
 * has either a texture or a multisampled renderbuffer for colour, chosen by its sample count, and
 * a renderbuffer for depth. GlStateScope reads the current state when it begins and restores it
 * when it ends; the Framebuffer constructor uses one so that creating a surface leaves the
 * caller's target bound.
 */
#include "platform/render/Framebuffer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace kestrune {
namespace {

constexpr GLenum Switches[] = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST};
// In the order of the parameters of glBlendFuncSeparate, to which the destructor passes the saved
// values by index.
constexpr GLenum BlendFactors[] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};

int Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLuint AttachStorage(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // Asking for more samples than the driver allows is a GL error, so 8 becomes 4 where the limit
    // is 4. With 0 samples the storage is single-sampled.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, Query(GL_MAX_SAMPLES)), format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

GLuint AttachTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

// The destructors of GL objects ask this first, as no GL call may be made once the context is
// gone.
bool CanDraw() { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext(); }

Image ReadPixels(int width, int height) {
    Image image(width, height);
    // GL returns the bottom row first, so row 0 of the image is the lowest.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

Framebuffer::Framebuffer(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
    const GlStateScope keep;
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    color_ =
        samples ? AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples) : AttachTexture(width, height);
    depth_ = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
}

Framebuffer::~Framebuffer() {
    if (!CanDraw()) return;
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &depth_);
    // The name is a renderbuffer or a texture by the same test as in the constructor, and the two
    // must agree.
    samples_ ? glDeleteRenderbuffers(1, &color_) : glDeleteTextures(1, &color_);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glViewport(0, 0, width_, height_);
}

void Framebuffer::BindPicture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color_);
}

void Framebuffer::CopyTo(glm::ivec2 corner, glm::ivec2 size) const {
    // Only the reading side is changed, so the copy goes to the draw target the caller has bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
    glBlitFramebuffer(0, 0, width_, height_, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, Matches(size.x, size.y) ? GL_NEAREST : GL_LINEAR);
}

GlStateScope::GlStateScope()
    : drawTarget_(Query(GL_DRAW_FRAMEBUFFER_BINDING)),
      readTarget_(Query(GL_READ_FRAMEBUFFER_BINDING)),
      program_(Query(GL_CURRENT_PROGRAM)),
      vertexArray_(Query(GL_VERTEX_ARRAY_BINDING)),
      arrayBuffer_(Query(GL_ARRAY_BUFFER_BINDING)),
      activeUnit_(Query(GL_ACTIVE_TEXTURE)),
      texture_(Query(GL_TEXTURE_BINDING_2D)) {
    glGetIntegerv(GL_VIEWPORT, viewport_);
    std::ranges::transform(BlendFactors, blend_, Query);
    std::ranges::transform(Switches, switches_, glIsEnabled);
    // Drawing inside the scope thus starts with all four switches off, whatever the caller had on.
    for (const GLenum name : Switches) glDisable(name);
}

GlStateScope::~GlStateScope() {
    BindTarget();
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer_);
    // The saved texture belongs to this unit, so the unit must be made active before the texture
    // is bound.
    glActiveTexture(activeUnit_);
    // The texture may have been deleted during the scope. Binding its old name would create a new,
    // empty texture, so 0 is bound instead.
    glBindTexture(GL_TEXTURE_2D, glIsTexture(texture_) ? texture_ : 0);
    glBlendFuncSeparate(blend_[0], blend_[1], blend_[2], blend_[3]);
    for (size_t i = 0; i < std::size(Switches); ++i) switches_[i] ? glEnable(Switches[i]) : glDisable(Switches[i]);
}

void GlStateScope::BindTarget() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawTarget_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readTarget_);
}

}  // namespace kestrune
