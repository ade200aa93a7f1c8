/*
 * Keeps a picture as straight-alpha bytes with the bottom row first, and moves it between files,
 * SVG text and drawing code. Both loaders end in Decoded, which converts to RGBA and turns the
 * rows over; saving turns them back. Blending and halving mix premultiplied values, while sampling
 * interpolates straight ones, and all three read through Get for its edge rule.
 */
#include "platform/render/Image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/base/Files.h"

namespace kestrune {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using SdlStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::uint8_t ToByte(float share) {
    // Only a positive share is rounded, and for it adding a half rounds as std::lround would.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.f) * 255 + 0.5f) : 0;
}

Vec4 Premultiplied(Color color) { return {color.r * color.a, color.g * color.a, color.b * color.a, color.a}; }
// Undoes Premultiplied. At zero alpha there is no colour to recover, and dividing would give NaN.
Color Straight(Vec4 sum) {
    return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} : Colors::Clear;
}

// The stream reads the caller's bytes in place, so they must outlive it.
SdlStream StreamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Image Decoded(SDL_Surface* loaded) {
    const SdlSurface source(loaded, SDL_FreeSurface);
    const SdlSurface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("not a picture ({})", SDL_GetError()));
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows run from the top and may be padded, hence the pitch: with 4 rows, y = 0
        // copies row 3.
        const auto* row = static_cast<const char*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), rgba->w, image.Pixels().begin() + y * rgba->w);
    }
    return image;
}

}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > MaximumSide)
        throw std::invalid_argument(fmt::format("A picture cannot be {} by {} pixels", width, height));
    pixels_.assign(static_cast<size_t>(width) * height,
                   {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)});
}

Image Image::Load(const std::filesystem::path& file, int width, int height) try {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot be read");
    // The temporary stream lives until Decoded returns and then closes itself, so the loader is
    // told not to.
    return file.extension() == ".svg" ? FromSvg(*bytes, width, height)
                                      : Decoded(IMG_Load_RW(StreamOf(*bytes).get(), 0));
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

Image Image::FromSvg(std::string_view svg, int width, int height) {
    const SdlStream stream = StreamOf(svg);
    return Decoded(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
}

void Image::SavePng(const std::filesystem::path& file) const {
    // The surface borrows this copy's pixels, so the copy is declared first and outlives it.
    Image fromTop = *this;
    fromTop.FlipRows();
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(fromTop.pixels_.data(), width_, height_, 32, width_ * 4,
                                                                SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

Color Image::Get(int x, int y) const {
    // Without pixels the clamps below could get an upper bound of -1, which std::clamp does not
    // allow.
    if (Empty()) return Colors::Clear;
    const Pixel pixel = pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

void Image::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[y * width_ + x] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Image::Blend(int x, int y, Color color) {
    // Half-opaque white over opaque black gives (0.5, 0.5, 0.5, 1); over a clear pixel it stays
    // white at alpha 0.5.
    if (color.a > 0) Set(x, y, Straight(Premultiplied(color) + Premultiplied(Get(x, y)) * (1 - color.a)));
}

void Image::Draw(const Image& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row)
        for (int column = 0; column < other.width_; ++column) Blend(x + column, y + row, other.Get(column, row));
}

Color Image::Sample(float u, float v) const {
    // Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives 1.5, an even mix
    // of columns 1 and 2; u = 0 gives -0.5, and Get clamps column -1 to 0.
    const Vec2 at = Vec2(u > 0 ? std::min(u, 1.f) : 0, v > 0 ? std::min(v, 1.f) : 0) * Vec2(width_, height_) - 0.5f;
    const glm::ivec2 low = glm::floor(at);
    const Vec2 share = at - Vec2(low);
    const auto row = [&](int y) { return Lerp(Get(low.x, y), Get(low.x + 1, y), share.x); };
    return Lerp(row(low.y), row(low.y + 1), share.y);
}

Image Image::Halved() const {
    // Odd sides round up: width 5 gives 3, and the last column reads column 4 twice through Get's
    // clamping.
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            Vec4 sum;
            // Weighting by alpha keeps clear pixels from darkening the mean: one opaque red and
            // three clear give red at alpha 0.25.
            for (int i = 0; i < 4; ++i) sum += Premultiplied(Get(2 * x + i % 2, 2 * y + i / 2));
            half.Set(x, y, Straight(sum / 4.f));
        }
    }
    return half;
}

void Image::FlipRows() {
    // Stops at the middle, or each pair would be swapped back; an odd middle row stays.
    for (int y = 0; y < height_ / 2; ++y) {
        const auto row = pixels_.begin() + y * width_;
        std::swap_ranges(row, row + width_, pixels_.begin() + (height_ - 1 - y) * width_);
    }
}

}  // namespace kestrune
