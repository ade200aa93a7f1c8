#include "platform/base/WordFilter.h"

#include <re2/re2.h>

#include "platform/base/Strings.h"

namespace kestrune {

WordFilter::WordFilter(std::string_view list) {
    std::string words = ToLower(list);
    RE2::GlobalReplace(&words, R"(\s+)", " ");
    if (TrimView(words).empty()) return;
    const std::string alternatives = ReplaceAll(ReplaceAll(ReplaceAll(TrimView(words), "*", ".*"), "?", "."), " ", "|");
    // A word stands alone between the text's ends or characters that are no letter of any alphabet, digit or
    // underscore. The engine's own word boundary knows only the ASCII letters, so "\u00d1ass" would be "ass".
    pattern_ = std::make_unique<RE2>(R"((?:^|[^\pL\p{Nd}_])(?:)" + alternatives + R"()(?:[^\pL\p{Nd}_]|$))");
}

WordFilter::~WordFilter() = default;

bool WordFilter::Finds(std::string_view text) const { return pattern_ && RE2::PartialMatch(ToLower(text), *pattern_); }

}  // namespace kestrune
