/*
 * Loads a table of translations when the component wakes and looks texts up in it. The escapes in
 * a translation are decoded at each lookup, not while loading. The decoding helpers take
 * characters off the front of a shared view and return nothing on a malformed escape, which makes
 * the lookup fall back to the English text.
 */
#include "core/LangResolver.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned char Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The number of bytes after the lead byte. For U+20AC it is 2, which gives E2 82 AC.
    int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(Leads[tail] | code >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
}

std::optional<char32_t> TakeHex(std::string_view& text, size_t count) {
    unsigned value = 0;
    if (text.size() < count) return std::nullopt;
    // from_chars stops at the end that it is given, so the view needs no terminating zero.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    if (std::from_chars(text.data(), text.data() + count, value, 16).ptr != text.data() + count) return std::nullopt;
    // The digits are taken off only on success; too few characters or a bad digit leave the view
    // as it was.
    text.remove_prefix(count);
    return value;
}

/// One UTF-16 unit, or the two of a surrogate pair.
std::optional<char32_t> TakeUnits(std::string_view& text) {
    const auto unit = TakeHex(text, 4);
    if (!unit || *unit < 0xD800 || *unit > 0xDFFF) return unit;
    // A low half may not come first, and a high half needs a second escape right behind it.
    if (*unit >= 0xDC00 || !text.starts_with("\\u")) return std::nullopt;
    text.remove_prefix(2);
    const auto low = TakeHex(text, 4);
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
    return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
}

/// What follows a backslash.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    switch (const char32_t letter = TakeCharacter(text)) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case 'u': return TakeUnits(text);
        case 'x': return TakeHex(text, 2);
        // Punctuation, such as a quote or a backslash, stands for itself. An unknown letter or
        // digit spoils the whole text.
        default: return letter < 0x80 && !std::isalnum(letter) ? std::optional(letter) : std::nullopt;
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (size_t next; (next = text.find('\\')) != text.npos;) {
        plain += text.substr(0, next);
        text.remove_prefix(next + 1);
        const auto code = TakeEscape(text);
        if (!code) return std::nullopt;
        AppendUtf8(plain, *code);
    }
    return plain += text;
}

}  // namespace

std::string LangResolver::ResolveTexts(std::string_view langText) {
    if (const auto entry = lang.find(langText); entry != lang.end())
        if (auto text = Unescape(entry->second)) return std::move(*text);
    return std::string(langText);
}

void LangResolver::ReadProperties() {
    constexpr auto Failure = "Failed to parse the langresolver file:";
    language = Device::Language();
    auto table = Resources::TryLoad<std::string>("Languages/" + language);
    // The fallback table lies outside the "Languages/" folder.
    if (!table) {
        language = "English";
        table = Resources::TryLoad<std::string>(language);
    }
    if (!table) return Log::Error("{}\nthere is no table", Failure);

    // A table that ends in a line feed ends in an empty line, which stops the reading as any line without "=" does.
    for (const std::string& line : Split(*table, '\n')) {
        const auto pieces = Split(line, '=');
        // Lines read before this one stay in the table, so an early stop still leaves a partial
        // translation.
        if (pieces.size() < 2) return Log::Error("{}\nno \"=\" in the line \"{}\"", Failure, line);
        lang[pieces[0]] = pieces[1];
    }
}

}  // namespace kestrune
