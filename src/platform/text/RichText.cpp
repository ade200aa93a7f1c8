/*
 * Turns text with inline tags into runs of plain text that each carry their final size, rise,
 * colour and weight. `ParseRichText` looks for angle brackets and hands what stands between them
 * to `OpenTags`, which keeps counters and stacks of what is open and gives the style of the next
 * run. The runs are views into the parsed text, so that text must outlive them. Escaping and
 * stripping rest on the same parser: one writes text that it leaves visible, the other joins the
 * runs it returns.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Strings.h"

namespace kestrune {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"grey", 0x808080},    {"gray", 0x808080},      {"silver", 0xC0C0C0},
    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"magenta", 0xFF00FF}, {"purple", 0x800080},    {"cyan", 0x00FFFF},
    {"teal", 0x008080},   {"lime", 0x00FF00},   {"blue", 0x0000FF},    {"red", 0xFF0000},       {"green", 0x008000},
    {"brown", 0xA52A2A},  {"navy", 0x000080},   {"maroon", 0x800000},  {"lightblue", 0xADD8E6},
};

// The closing bracket must be among this many characters after "<", so the content of a tag has at
// most 31.
constexpr std::size_t LongestTag = 32;
constexpr float PlainStickerSize = 40;
constexpr float LargestStickerSize = 100;
constexpr float SuperscriptScale = 0.55f;
constexpr float SuperscriptRise = 0.35f;  ///< ems

Color FromRgba(std::uint32_t rgba) { return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255); }

template <class Number>
std::optional<Number> ReadWhole(std::string_view text, int base) {
    // `from_chars` reports success even if it stops early, so "12px" is refused only because the
    // end was not reached. Empty text and numbers out of range come back as errors.
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// What the open tags add up to.
class OpenTags {
public:
    explicit OpenTags(const TextFormat& format) : format_(format) {}

    /// Takes what stands between "<" and ">". False if that is no tag of this markup.
    bool Apply(std::string_view tag) {
        if (format_.markup == Markup::None) return false;
        if (tag.starts_with('/')) return Close(tag.substr(1));
        // These tags are only counted, so after "<b><b>" it takes two closing tags to end the
        // bold.
        if (int* count = CounterOf(tag)) return ++*count, true;

        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (EqualsIgnoringCase(name, "size")) return OpenSize(value);
        if (!EqualsIgnoringCase(name, "color")) return false;
        // A colour that cannot be read still opens, as white, so that its closing tag removes this
        // entry and not the colour around it.
        colors_.push_back(ParseColor(value));
        return true;
    }

    TextRun Run(std::string_view text) const {
        // The innermost size wins. It is clamped before the superscript scale, so a superscript in
        // 40 pixel text is 22 pixels large and raised by 14. Nested superscripts do not shrink
        // further.
        const float size = std::clamp(sizes_.empty() ? format_.size : sizes_.back(), 1.0f, LargestFontSize);
        return {.text = text,
                .size = superscripts_ > 0 ? size * SuperscriptScale : size,
                .rise = superscripts_ > 0 ? size * SuperscriptRise : 0,
                .color = colors_.empty() ? format_.color : colors_.back(),
                .bold = format_.bold || bolds_ > 0,
                .italic = format_.italic || italics_ > 0};
    }

private:
    int* CounterOf(std::string_view name) {
        if (EqualsIgnoringCase(name, "b")) return &bolds_;
        if (EqualsIgnoringCase(name, "i")) return &italics_;
        // Outside sticker markup "sup" has no counter, so the tag is refused and stays in the
        // text.
        return format_.markup == Markup::Sticker && EqualsIgnoringCase(name, "sup") ? &superscripts_ : nullptr;
    }

    bool Close(std::string_view name) {
        // A stray closing tag is swallowed but must not take the count below zero, or it would
        // cancel the next opening tag.
        if (int* count = CounterOf(name)) {
            *count = std::max(*count - 1, 0);
        } else if (EqualsIgnoringCase(name, "size")) {
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (EqualsIgnoringCase(name, "color")) {
            if (!colors_.empty()) colors_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool OpenSize(std::string_view value) {
        const bool relative = value.starts_with('+') || value.starts_with('-');
        if (value.starts_with('+')) value.remove_prefix(1);
        // `from_chars` reads a minus but no plus, hence the removal above. A fraction is dropped:
        // "12.5" counts as 12.
        const auto number = ReadWhole<long long>(value.substr(0, value.find('.')), 10);
        if (!number) return false;

        const bool sticker = format_.markup == Markup::Sticker;
        const float plain = sticker ? PlainStickerSize : format_.size;
        // A relative size counts from the format's size, or from 40 on a sticker, and not from the
        // size tag around it. With a format size of 20, a sticker's "60" gives 60 / 40 * 20 = 30
        // pixels and its "+10" gives 25.
        const float size = static_cast<float>(*number) + (relative ? plain : 0);
        sizes_.push_back(sticker ? std::clamp(size, 1.0f, LargestStickerSize) / plain * format_.size : size);
        return true;
    }

    // Held by reference, so the format must outlive this object.
    const TextFormat& format_;
    int bolds_ = 0;
    int italics_ = 0;
    int superscripts_ = 0;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

}  // namespace

std::optional<Color> TryParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (EqualsIgnoringCase(text, name)) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    const auto digits = ReadWhole<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // The length chooses the form because the number alone has lost its leading zeros: "#00f" and
    // "#0000000f" both read as 15.
    switch (text.size() - 1) {
        // Each digit goes to the low half of its byte, and the factor 17 copies it to the high
        // half: "#f80" becomes 0x0F080000, then 0xFF880000, and the last step makes it opaque.
        case 3: return FromRgba(((*digits & 0xF00) << 16 | (*digits & 0xF0) << 12 | (*digits & 0xF) << 8) * 17 | 0xFF);
        case 6: return Color::Hex(*digits);
        case 8: return FromRgba(*digits);
        default: return std::nullopt;
    }
}

Color ParseColor(std::string_view text) { return TryParseColor(text).value_or(Colors::White); }

std::vector<TextRun> ParseRichText(std::string_view text, const TextFormat& format) {
    std::vector<TextRun> runs;
    OpenTags tags(format);
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        // Finding another "<" first means that this one opens nothing; the loop then tries the
        // later one.
        const std::size_t length = text.substr(open + 1, LongestTag).find_first_of("<>");
        if (length == std::string_view::npos || text[open + 1 + length] != '>') continue;
        // The run must be built before `Apply` changes the style. If the tag is refused, `start`
        // stays where it is, so the tag's characters become part of a later run.
        const TextRun before = tags.Run(text.substr(start, open - start));
        if (!tags.Apply(text.substr(open + 1, length))) continue;
        if (!before.text.empty()) runs.push_back(before);
        start = open + length + 2;
    }
    if (start < text.size()) runs.push_back(tags.Run(text.substr(start)));
    return runs;
}

// An empty pair of tags after each "<" keeps it from opening one.
std::string EscapeTags(std::string_view text) { return ReplaceAll(text, "<", "<<b></b>"); }

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string StripTags(std::string_view text, Markup markup) {
    std::string plain;
    // Only tags that `markup` knows disappear; with `Markup::None` the text comes back whole.
    for (const TextRun& run : ParseRichText(text, {.markup = markup})) plain += run.text;
    return plain;
}

}  // namespace kestrune
