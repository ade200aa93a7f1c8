#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct PatternName {
    std::string name;
    std::vector<std::string> choices;  ///< what stood for each pair of braces
};

/// Every name of a pattern such as "Round{1-4}-{G,Y}". Braces hold a list of words and numbered runs.
std::vector<PatternName> ExpandPattern(std::string_view pattern);

}  // namespace kestrune
