#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/TextFormat.h"

struct FT_FaceRec_;

namespace kestrune {

/// One letter's coverage, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< pixels from the pen to the first column
    int top = 0;   ///< pixels from the baseline up to the first row
    std::vector<std::uint8_t> coverage;
};

/// One font file. Its measures are in ems, so they hold at any size.
class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;
        float advance = 0;
    };

    /// Opens the font on first use. Throws, naming the package to install, if its file is missing.
    static const Font& Of(Typeface face, bool bold = false, bool italic = false);

    /// The text that shows the icon of this name in the icon typeface; empty if there is none.
    static std::string IconNamed(std::string_view name);

    Font(const std::string& file, std::string_view package);
    Font(const Font&) = delete;
    ~Font();

    Glyph GlyphOf(char32_t letter) const;
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }

    /// `shift` (0..1) moves the letter right by part of a pixel.
    GlyphBitmap Rasterize(std::uint32_t glyph, float size, float widthScale = 1, float shift = 0) const;

private:
    FT_FaceRec_* face_ = nullptr;
    float ascent_ = 0;
    float descent_ = 0;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace kestrune
