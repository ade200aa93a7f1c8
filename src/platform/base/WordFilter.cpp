#include "platform/base/WordFilter.h"

#include <re2/re2.h>

#include "platform/base/Strings.h"

namespace kestrune {

WordFilter::WordFilter(std::string_view list) {
    std::string words = ToLower(list);
    RE2::GlobalReplace(&words, R"(\s+)", " ");
    if (TrimView(words).empty()) return;
    const std::string alternatives = ReplaceAll(ReplaceAll(ReplaceAll(TrimView(words), "*", ".*"), "?", "."), " ", "|");
    pattern_ = std::make_unique<RE2>(R"(\b(?:)" + alternatives + R"()\b)");
}

WordFilter::~WordFilter() = default;

bool WordFilter::Finds(std::string_view text) const { return pattern_ && RE2::PartialMatch(ToLower(text), *pattern_); }

}  // namespace kestrune
