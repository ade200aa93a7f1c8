/*
 * Expands a name pattern from left to right by calling itself on the text behind the first pair of
 * braces, then joining each choice with each of the resulting tails.
 */
#include "content/skins/NamePattern.h"

#include <stdexcept>

#include "platform/base/Strings.h"

namespace kestrune {
namespace {

std::vector<std::string> ChoicesOf(std::string_view list) {
    std::vector<std::string> choices;
    for (const std::string& item : Split(list, ',')) {
        const std::vector<std::string> ends = Split(item, '-');
        // "1-3" becomes 1, 2 and 3, while "a-b" stays one word. A run that goes down, such as
        // "4-1", gives no choices and so no names. Leading zeros are lost.
        if (ends.size() == 2 && IsAllDigits(ends[0]) && IsAllDigits(ends[1])) {
            for (int n = std::stoi(ends[0]); n <= std::stoi(ends[1]); ++n) choices.push_back(std::to_string(n));
        } else {
            choices.push_back(item);
        }
    }
    return choices;
}

}  // namespace

std::vector<PatternName> ExpandPattern(std::string_view pattern) {
    const std::size_t open = pattern.find('{');
    if (open == std::string_view::npos) return {{std::string(pattern), {}}};
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error("a brace is not closed");

    const std::vector<PatternName> tails = ExpandPattern(pattern.substr(close + 1));
    std::vector<PatternName> names;
    for (const std::string& choice : ChoicesOf(pattern.substr(open + 1, close - open - 1))) {
        // The tails are copied because each choice needs them afresh. "R{1-2}{G,Y}" gives R1G,
        // R1Y, R2G and R2Y.
        for (PatternName tail : tails) {
            tail.name.insert(0, std::string(pattern.substr(0, open)) + choice);
            tail.choices.insert(tail.choices.begin(), choice);
            names.push_back(std::move(tail));
        }
    }
    return names;
}

}  // namespace kestrune
