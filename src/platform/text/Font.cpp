/*
 * Opens font files through FreeType and supplies glyph measures and rendered bitmaps. Font::Of
 * opens each face on first use and keeps it; GlyphOf caches a letter's index and its advance as a
 * share of the em, and Rasterize renders a glyph by that index at a given size. Both load into the
 * face's one glyph slot, so what they need is copied out before the next load.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Files.h"

namespace kestrune {
namespace {

struct FontFile {
    const char* name;
    const char* package;
};

constexpr const char* IconPackage = "fonts-material-design-icons-iconfont";

/// The four cuts of the body face, then the other faces in their order.
constexpr FontFile FontFiles[] = {
    {"RobotoCondensed-Regular.ttf", "fonts-roboto-unhinted"},
    {"RobotoCondensed-Bold.ttf", "fonts-roboto-unhinted"},
    {"RobotoCondensed-Italic.ttf", "fonts-roboto-unhinted"},
    {"RobotoCondensed-BoldItalic.ttf", "fonts-roboto-unhinted"},
    {"Roboto-BlackItalic.ttf", "fonts-roboto-unhinted"},
    {"DSEG7Classic-BoldItalic.ttf", "fonts-dseg"},
    {"MaterialIcons-Regular.ttf", IconPackage},
};

FT_Library FreeType() {
    // Initialised once, on first use, and shared by every face.
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

std::runtime_error Missing(std::string_view file, std::string_view package) {
    return std::runtime_error(fmt::format("The font file {} is missing: install {} and build again", file, package));
}

}  // namespace

const Font& Font::Of(Typeface face, bool bold, bool italic) {
    static std::array<std::optional<Font>, std::size(FontFiles)> fonts;
    // Bold italic body text gives 1 + 2 = 3, the last of the four cuts. Other faces follow from
    // index 4, which a Typeface value of 1 reaches, so the enum and the table must keep the same
    // order.
    const int index = face == Typeface::Body ? bold + 2 * italic : 3 + static_cast<int>(face);
    if (!fonts[index]) fonts[index].emplace(FontFiles[index].name, FontFiles[index].package);
    return *fonts[index];
}

std::string Font::IconNamed(std::string_view name) {
    constexpr const char* Index = "material-design-icons.css";
    static const std::optional<std::string> sheet = ReadFile(FontPath(Index));
    if (!sheet) throw Missing(Index, IconPackage);

    // An entry reads `.home:before { content: "\e88a"; }`, and every code takes three bytes in UTF-8.
    const std::size_t entry = sheet->find(fmt::format(".{}:before", name));
    if (entry == std::string::npos) return {};
    // Reads the four hex digits after the first backslash of the entry, such as e88a.
    const int code = std::stoi(sheet->substr(sheet->find('\\', entry) + 1, 4), nullptr, 16);
    // 0xE88A becomes the bytes EE A2 8A: the top four bits, the middle six and the low six.
    return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

Font::Font(const std::string& file, std::string_view package) {
    if (FT_New_Face(FreeType(), FontPath(file).c_str(), 0, &face_) != 0) throw Missing(file, package);
    ascent_ = static_cast<float>(face_->ascender) / face_->units_per_EM;
    // FreeType gives the descender as negative below the baseline; the sign is turned so that the
    // descent is a positive share of the em.
    descent_ = static_cast<float>(-face_->descender) / face_->units_per_EM;
}

Font::~Font() { FT_Done_Face(face_); }

Font::Glyph Font::GlyphOf(char32_t letter) const {
    const auto [entry, isNew] = glyphs_.try_emplace(letter);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(face_, letter);
        // Unscaled loading leaves the advance in font units, so 1024 in an em of 2048 is stored as
        // 0.5 and holds for any size.
        FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM);
        entry->second = {index, static_cast<float>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM};
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float size, float widthScale, float shift) const {
    // FreeType counts pixels in 64ths and factors in 65536ths.
    FT_Matrix narrowing{static_cast<FT_Fixed>(std::clamp(widthScale, 0.1f, 4.0f) * 0x10000), 0, 0, 0x10000};
    FT_Vector offset{static_cast<FT_Pos>(shift * 64), 0};
    // At 72 dots per inch a point is one pixel, so `size` is in pixels.
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::clamp(size, 1.0f, LargestFontSize) * 64), 72, 72);
    // The transform stays set on the face after this call; GlyphOf loads with a flag that ignores
    // it.
    FT_Set_Transform(face_, &narrowing, &offset);
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlot slot = face_->glyph;
    GlyphBitmap bitmap{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                       slot->bitmap_top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width. Copying them one by one
        // leaves `coverage` without padding.
        const unsigned char* pixels = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
    }
    return bitmap;
}

}  // namespace kestrune
