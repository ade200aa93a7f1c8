/*
 * Checks the form of the game's text resources: the two word lists for generated names, the
 * bad-word patterns and the English table. Each test gets its text through TextOf, which registers
 * the texts before loading, so no test depends on another having run. The checks look at
 * separators, duplicates and permitted characters rather than at wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/Texts.h"
#include "platform/base/Strings.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

std::string TextOf(const std::string& path) {
    RegisterTexts();
    const auto text = Resources::Load<std::string>(path);
    // A resource that fails to load becomes an empty string, so a test fails on its own check
    // instead of dereferencing null.
    return text ? *text : "";
}

// The name generator splits at line feeds and puts two adjectives before a noun, with no blanks between.
TEST(Texts, TheNameWordsAreBareWordsThatMakeShortNames) {
    std::size_t longest[2] = {};
    for (const int list : {0, 1}) {
        const std::string text =
            TextOf(list == 0 ? "RandomNameGeneratorTextFiles/adjectives" : "RandomNameGeneratorTextFiles/nouns");
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '\n');
        const std::vector<std::string> words = Split(text, '\n');
        EXPECT_GE(words.size(), 20);
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << "a word is listed twice";
        for (const std::string& word : words) {
            EXPECT_FALSE(word.empty());
            EXPECT_TRUE(std::ranges::all_of(word, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                << '"' << word << '"';
            longest[list] = std::max(longest[list], word.size());
        }
    }
    // The limit holds for the longest draw: with adjectives and nouns of up to 8 letters, 2 * 8 +
    // 8 = 24 just passes.
    EXPECT_LE(2 * longest[0] + longest[1], 24);
}

// An empty list would match every name, and a stray character would change what its patterns mean.
TEST(Texts, TheBadWordsAreLettersAndWildcards) {
    const std::string text = TextOf("BadWords");
    EXPECT_FALSE(TrimView(text).empty());
    for (const char c : text) {
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == '*' || c == '?' || c == ' ' || c == '\n')
            << "0x" << std::hex << static_cast<int>(c);
    }
}

TEST(Texts, TheEnglishTableHasTheTextsThatTheCodeOnlyNames) {
    const std::string text = TextOf("English");
    std::set<std::string> keys;
    // Trimming first drops a final line feed, which could otherwise leave an empty line without an
    // equals sign.
    for (const std::string& line : Split(TrimView(text), '\n')) {
        const std::size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        // For "key=" the sign is at 3 and the size is 4, so 4 > 4 fails and the missing text is
        // reported.
        EXPECT_GT(line.size(), equals + 1) << line;
        EXPECT_TRUE(keys.insert(line.substr(0, equals)).second) << line;
    }
    for (const char* key :
         {"playAsGuestWarning", "PlayerLoggedOutMessage", "connectDeviceQuestion", "connectDeviceWarning",
          "barnFindDescription", "highRollerDescription", "partsRunnerDescription", "timeMachineDescription",
          "longArmDescription", "amethystDescription"})
        EXPECT_TRUE(keys.contains(key)) << key;
}

}  // namespace
}  // namespace kestrune
