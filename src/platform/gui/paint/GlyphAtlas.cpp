/*
 * Rasterizes letters when they are first asked for, packs them into an image in memory, and sends
 * the changed rows to the texture on Bind. Letters stand side by side on shelves, which follow one
 * another down the image. When a letter no longer fits, packing stops until Clear, after which all
 * places handed out before are void and have to be looked up again.
 */
#include "platform/gui/paint/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr int SolidSide = 4;
constexpr int Margin = 1;  ///< clear pixels around each letter, for smooth edges when it is turned

/// Light letters on dark panels look thin when blended in screen colours; this gives them their weight back.
std::uint8_t Embolden(std::uint8_t coverage) {
    // Middle values gain most: 128 becomes 128 + 128 * 127 / 900 = 146. Both 0 and 255 stay as
    // they are, and nothing in between can pass 255.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 900);
}

std::uint8_t SpotAt(Vec2 pixel) {
    // Maps the pixel's centre to a square from -1 to 1, so the spot has faded to 0 where it meets
    // the middle of each side.
    const float reach = glm::length((pixel + 0.5f) * (2.0f / GlyphAtlas::SpotSide) - 1.0f);
    return static_cast<std::uint8_t>(std::lround(255 * (1 - glm::smoothstep(0.0f, 1.0f, reach))));
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    // The factor 4 keeps quarter sizes apart. The width scale is left out, so keys that differ
    // only in it share a hash and are told apart by comparison.
    return std::hash<const void*>()(key.font) + key.glyph * 7919 + static_cast<std::size_t>(key.size * 4) * 1000003 +
           key.shift * 31;
}

GlyphAtlas::GlyphAtlas() { Clear(); }

void GlyphAtlas::Clear() {
    entries_.clear();
    coverage_.assign(Side * Side, 0);
    // SolidUv points between the first and the second pixel, so smooth filtering there meets only
    // full ones.
    for (int row = 0; row < SolidSide; ++row) std::fill_n(&coverage_[row * Side], SolidSide, 255);
    for (int row = 0; row < SpotSide; ++row) {
        for (int column = 0; column < SpotSide; ++column)
            coverage_[row * Side + SpotSide + column] = SpotAt({column, row});
    }
    // The first shelf starts to the right of the spot and is as high as it, so no later shelf can
    // run into it.
    next_ = {2 * SpotSide, 0};
    shelfHeight_ = SpotSide;
    firstStaleRow_ = 0;
    stale_ = true;
    full_ = false;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    static const Entry nothing{};
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
    if (full_) return nothing;
    const float shift = static_cast<float>(key.shift) / Shifts;
    // A letter that does not fit is stored with an empty entry, which lasts until Clear.
    return entries_[key] = Pack(key.font->Rasterize(key.glyph, key.size, key.widthScale, shift));
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * Margin;
    glm::ivec2 corner = next_;
    // A letter that would cross the right edge opens a new shelf below the open one.
    if (corner.x + size.x > Side) corner = {0, next_.y + shelfHeight_};
    full_ = corner.y + size.y > Side || size.x > Side;
    if (full_) return {};

    // A shelf grows with its tallest letter, and a new one starts with the height of its first.
    shelfHeight_ = corner.y == next_.y ? std::max(shelfHeight_, size.y) : size.y;
    next_ = {corner.x + size.x, corner.y};
    stale_ = true;
    for (int row = 0; row < bitmap.height; ++row) {
        const auto source = bitmap.coverage.begin() + row * bitmap.width;
        std::transform(source, source + bitmap.width, &coverage_[(corner.y + Margin + row) * Side + corner.x + Margin],
                       Embolden);
    }

    const Vec2 pixels = size;
    const Vec2 uv = Vec2(corner) / static_cast<float>(Side);
    // The quad includes the margin, so it starts one pixel further left and up than the letter.
    return {{static_cast<float>(bitmap.left - Margin), static_cast<float>(-bitmap.top - Margin), pixels.x, pixels.y},
            {uv.x, uv.y, pixels.x / Side, pixels.y / Side}};
}

void GlyphAtlas::Bind() {
    const bool fresh = texture_ == 0;
    if (fresh) glGenTextures(1, &texture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (fresh) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Side, Side);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // The texture has only a red channel. Reading it for the others too gives the coverage in
        // all four.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    if (!stale_) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, Side, next_.y + shelfHeight_ - firstStaleRow_, GL_RED,
                    GL_UNSIGNED_BYTE, &coverage_[firstStaleRow_ * Side]);
    // Later letters may still land on the open shelf, so the next upload starts at its top. The
    // shelves above it are finished.
    firstStaleRow_ = next_.y;
    stale_ = false;
}

}  // namespace kestrune
