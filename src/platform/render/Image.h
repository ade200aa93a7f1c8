#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace kestrune {

/// Screen colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Rows run from the bottom.
class Image {
public:
    static constexpr int MaximumSide = 8192;

    Image() = default;
    /// Throws if a side is negative or above `MaximumSide`.
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads a PNG or SVG file, and throws with the file's name if it cannot. An SVG is fitted into the size, if given.
    static Image Load(const std::filesystem::path& file, int width = 0, int height = 0);
    /// Draws an SVG document: shapes, strokes and gradients, but no text, filters or clipping. Throws if it cannot.
    static Image FromSvg(std::string_view svg, int width = 0, int height = 0);
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// Outside the picture this reads the nearest edge.
    Color Get(int x, int y) const;
    /// Outside the picture this and `Blend` do nothing.
    void Set(int x, int y, Color color);
    /// Paints `color` over what is there.
    void Blend(int x, int y, Color color);
    /// Paints `other` over this picture, with its bottom left corner at (x, y).
    void Draw(const Image& other, int x, int y);
    /// Bilinear, at coordinates 0..1 from the bottom left.
    Color Sample(float u, float v) const;
    /// Half the size, each pixel the mean of four.
    Image Halved() const;
    void FlipRows();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace kestrune
