/*
 * Turns an image, or a function that makes one, into an OpenGL texture at first use. Size queries,
 * reads and binds get their pixels from Made, which caches them in image_. Bind uploads while
 * stale_ is set, then drops the cache unless keepPixels_ holds it.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>
#include <utility>

#include "platform/base/Log.h"
#include "platform/render/Framebuffer.h"

namespace kestrune {

Texture::Texture(Image image, Sampling sampling) : sampling_(sampling), image_(std::move(image)), keepPixels_(true) {}
Texture::Texture(Maker maker, Sampling sampling) : Texture(0, 0, std::move(maker), sampling) {}
Texture::Texture(int width, int height, Maker maker, Sampling sampling)
    : maker_(std::move(maker)), sampling_(sampling), width_(width), height_(height) {}

Texture::~Texture() {
    if (name_ && CanDraw()) glDeleteTextures(1, &name_);
}

int Texture::Width() const { return width_ ? width_ : Made().Width(); }
int Texture::Height() const { return height_ ? height_ : Made().Height(); }

const Image& Texture::Made() const {
    if (!image_) {
        // An empty image goes in first, so the dereferences below are valid even if the maker ends
        // without assigning one.
        image_.emplace();
        Shielded("a texture's maker", [&] { image_ = maker_(); });
        if (!width_) width_ = image_->Width(), height_ = image_->Height();
    }
    return *image_;
}

const Image& Texture::Pixels() const {
    keepPixels_ = true;
    return Made();
}

void Texture::Prepare() const {
    if (stale_) Made();
}

void Texture::Bind(int unit, bool repeatU, bool repeatV) const {
    Prepare();  // first, because a maker may draw, and so bind other textures
    if (!name_) glGenTextures(1, &name_);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (std::exchange(stale_, false)) {
        Upload();
        // The GPU's copy is the one drawn, and a software renderer's is in this process's memory too.
        if (!keepPixels_) image_.reset();
    }
    // The two flags pack into 0 to 3, so repeating in v alone gives 2. The initial -1 matches none
    // of these, which makes the first bind set both parameters.
    if (const int wrapping = repeatU + 2 * repeatV; std::exchange(wrapping_, wrapping) != wrapping) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::Upload() const {
    // Works on a copy, because premultiplying in place would change the pixels that Pixels hands
    // out.
    Image image = image_->Empty() ? Image(1, 1) : *image_;
    if (sampling_.premultiply) {
        // Adding 127 rounds to nearest: a channel of 201 at alpha 128 gives 25855 / 255 = 101,
        // where plain division gives 100.
        for (Pixel& pixel : image.Pixels())
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    if (sampling_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // One level at a time: blending two halves the speed of a software renderer's texturing.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace kestrune
