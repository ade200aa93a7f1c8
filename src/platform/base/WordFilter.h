#pragma once

#include <memory>
#include <string_view>

namespace re2 {
class RE2;
}

namespace kestrune {

/// Finds the words of a list in texts, as whole words and in any case. The list parts its words by blanks and line
/// breaks; in a word "*" stands for any run of characters and "?" for any one.
class WordFilter {
public:
    explicit WordFilter(std::string_view list);
    WordFilter(const WordFilter&) = delete;
    ~WordFilter();

    /// Whether the text holds a word of the list. An empty list holds none.
    bool Finds(std::string_view text) const;

private:
    std::unique_ptr<re2::RE2> pattern_;  ///< null for an empty list
};

}  // namespace kestrune
