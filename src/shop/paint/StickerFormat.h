#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// What a window sticker's rich text says: a text inside up to four tags, in the order of these fields.
struct StickerFormat {
    static constexpr int SmallestSize = 1, LargestSize = 100, PlainSize = 40;

    std::string text;  ///< may hold tags of its own, and line feeds
    bool bold = false, italic = false;
    std::optional<int> size;
    std::string color;  ///< "rrggbb", or empty for none

    /// The size itself if a sticker can have it, else the plain one.
    static constexpr int SoundSize(int size) { return size >= SmallestSize && size <= LargestSize ? size : PlainSize; }

    /// Never fails: tags that are out of order or not closed stay in the text.
    static StickerFormat Parse(std::string_view rich);
    std::string FormattedText() const;

    bool operator==(const StickerFormat&) const = default;
};

}  // namespace kestrune
