#include "shop/paint/StickerFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace kestrune {
namespace {

bool IsNothing(std::string_view value) { return value.empty(); }
bool IsSize(std::string_view value) { return value.size() <= 3 && IsAllDigits(value); }
bool IsColor(std::string_view value) {
    return value.size() == 6 && std::ranges::all_of(value, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// If `text` lies wholly inside the tag, strips it off and gives the value that stands between `opening` and ">".
std::optional<std::string_view> Unwrap(std::string_view& text, std::string_view opening, std::string_view closing,
                                       bool (*isValue)(std::string_view)) {
    if (!text.starts_with(opening) || !text.ends_with(closing)) return {};
    const size_t openingEnd = text.find('>'), closingStart = text.size() - closing.size();
    const std::string_view value = text.substr(opening.size(), openingEnd - opening.size());
    if (openingEnd >= closingStart || !isValue(value)) return {};
    text = text.substr(openingEnd + 1, closingStart - openingEnd - 1);
    return value;
}

StickerFormat Unwrapped(std::string_view rich) {
    StickerFormat sticker;
    sticker.bold = Unwrap(rich, "<b", "</b>", IsNothing).has_value();
    sticker.italic = Unwrap(rich, "<i", "</i>", IsNothing).has_value();
    if (const auto digits = Unwrap(rich, "<size=", "</size>", IsSize)) sticker.size = ParseInt(*digits);
    sticker.color = Unwrap(rich, "<color=#", "</color>", IsColor).value_or("");
    sticker.text = rich;
    return sticker;
}

}  // namespace

StickerFormat StickerFormat::Parse(std::string_view rich) {
    // One line feed may end the string, after the closing tags. A text of one line is read without it, and so is any
    // text that tags enclose; an untagged text of several lines keeps it, so that it reads the same once written.
    if (rich.ends_with('\n')) {
        const std::string_view lines = rich.substr(0, rich.size() - 1);
        StickerFormat sticker = Unwrapped(lines);
        if (sticker.text.size() < lines.size() || lines.find('\n') == std::string_view::npos) return sticker;
    }
    return Unwrapped(rich);
}

std::string StickerFormat::FormattedText() const {
    std::string rich = text;
    if (!color.empty()) rich = fmt::format("<color=#{}>{}</color>", color, rich);
    if (size) rich = fmt::format("<size={}>{}</size>", SoundSize(*size), rich);
    if (italic) rich = "<i>" + rich + "</i>";
    if (bold) rich = "<b>" + rich + "</b>";
    return rich;
}

}  // namespace kestrune
