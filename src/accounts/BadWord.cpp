#include "accounts/BadWord.h"

#include <re2/re2.h>

#include "platform/base/Strings.h"
#include "platform/scene/Resources.h"

namespace kestrune::BadWord {
namespace {

/// Empty for an empty list.
std::string Pattern() {
    const auto badWords = Resources::Load<std::string>("BadWords");
    std::string list = ToLower(badWords ? *badWords : "");
    RE2::GlobalReplace(&list, R"(\s+)", " ");
    if (TrimView(list).empty()) return "";
    return R"(\b(?:)" + ReplaceAll(ReplaceAll(ReplaceAll(TrimView(list), "*", ".*"), "?", "."), " ", "|") + R"()\b)";
}

}  // namespace

bool HasBadWord(std::string_view text) {
    static const RE2 pattern(Pattern());
    return !pattern.pattern().empty() && RE2::PartialMatch(ToLower(text), pattern);
}

}  // namespace kestrune::BadWord
