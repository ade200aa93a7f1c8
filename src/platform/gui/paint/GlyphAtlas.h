#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/text/Font.h"

namespace kestrune {

/// The letters that have been drawn lately, packed into one texture. It also holds a solid patch and a soft spot, so
/// that shapes and text share a draw call.
class GlyphAtlas {
public:
    static constexpr int Side = 2048;
    static constexpr int Shifts = 3;  ///< places between two pixels at which a letter can stand
    static constexpr float SolidUv = 1.0f / Side;
    static constexpr int SpotSide = 128;
    static constexpr Rect SpotUv{float{SpotSide} / Side, 0, float{SpotSide} / Side, float{SpotSide} / Side};

    struct Key {
        const Font* font;
        std::uint32_t glyph;
        float size;
        float widthScale;
        int shift;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        Rect quad;  ///< pixels from the pen
        Rect uv;
    };

    GlyphAtlas();

    /// An entry with no size if the atlas is full.
    const Entry& Find(const Key& key);
    bool IsFull() const { return full_; }
    void Clear();

    /// Binds the texture to unit 0, with every letter found so far.
    void Bind();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Entry Pack(const GlyphBitmap& bitmap);

    std::unordered_map<Key, Entry, Hash> entries_;
    std::vector<std::uint8_t> coverage_;
    glm::ivec2 next_;  ///< the free corner on the open shelf
    int shelfHeight_ = 0;
    int firstStaleRow_ = 0;
    bool stale_ = true;
    bool full_ = false;
    unsigned texture_ = 0;
};

}  // namespace kestrune
