#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/render/Image.h"

namespace kestrune {

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool repeatU = false;
    bool repeatV = false;
    bool mipmaps = true;
    bool premultiply = true;  ///< off for data, whose alpha is only a fourth channel
};

/// A picture that can be drawn. Its pixels are made when first needed, and go to the GPU when first bound. Made pixels
/// that nothing has read or edited are let go once they are on the GPU, and made again if they are read.
class Texture {
public:
    using Maker = std::function<Image()>;

    explicit Texture(Image image, Sampling sampling = {});
    explicit Texture(Maker maker, Sampling sampling = {});
    /// With the size known beforehand, `Width` and `Height` make no pixels.
    Texture(int width, int height, Maker maker, Sampling sampling = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const;
    int Height() const;
    /// Keeps them from then on.
    const Image& Pixels() const;
    /// Makes the pixels if a `Bind` will need them. A maker may itself draw, so call it before setting up a draw.
    void Prepare() const;

    /// Binds it to a texture unit. Shaders read premultiplied screen colours, with v = 0 at the bottom.
    void Bind(int unit = 0) const { Bind(unit, sampling_.repeatU, sampling_.repeatV); }
    void Bind(int unit, bool repeatU, bool repeatV) const;

private:
    const Image& Made() const;
    void Upload() const;

    Maker maker_;
    Sampling sampling_;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::optional<Image> image_;
    mutable bool keepPixels_ = false;  ///< once read or edited, or when there is no maker to make them again
    mutable unsigned name_ = 0;        ///< of the GL texture
    mutable bool stale_ = true;
    mutable int wrapping_ = -1;  ///< the repeat flags that the GL texture has now
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace kestrune
