/*
 * Checks the rules for login forms, display names and bad words against tables of input and
 * expected message. An empty message means the input is valid. The form tests collect what the
 * validator reports by appending, so a second report would lengthen the text and fail the
 * comparison. RegisterTexts comes first in each test.
 */
#include "accounts/login/FormRules.h"

#include <gtest/gtest.h>

#include "accounts/BadWord.h"
#include "content/Texts.h"

namespace kestrune::Authenticator {

// The order of the rules shows in the cases: "ab" leaves the other fields blank too, yet just the
// login ID is reported. Two empty passwords match each other, so they get as far as "Password
// required".
TEST(RegistrationForm, ReportsOnlyTheFirstBrokenRule) {
    RegisterTexts();
    const std::pair<LoginInfo, std::string> cases[] = {
        {{"Ace", "a.b+c@mail.example.com", "secret", "secret"}, ""},
        {{"Ace", "a@m\u00fcnchen.de", "secret", "secret"}, ""},
        {{"Ace", "\u00e4@example.de", "", ""}, "E-mail format is incorrect"},
        {{"ab", "", "", ""}, "Login ID must contain 3-20 characters"},
        {{"big_SHITS ass", "", "", ""}, "Login ID must not contain vulgarity"},
        {{"Größe", "", "", ""}, "Login ID must only contain alphanumeric characters"},
        {{"Ace", "a..b@example.com", "", ""}, "E-mail format is incorrect"},
        {{"Ace", "a@example", "", ""}, "E-mail format is incorrect"},
        {{"Ace", std::string(900, 'a') + "!", "", ""}, "E-mail format is incorrect"},
        {{"Ace", "a@b.de", "secret", ""}, "Passwords do not match"},
        {{"Ace", "a@b.de", "", ""}, "Password required"},
        {{"Ace", "a@b.de", "short", "short"}, "Password must contain 6-100 characters"},
    };
    for (const auto& [form, expected] : cases) {
        std::string shown;
        EXPECT_EQ(IsLoginInfoValid(form, [&](const std::string& text) { shown += text; }), expected.empty());
        EXPECT_EQ(shown, expected);
    }
}

// Both ends of the upper limit are tried, 25 and 26 characters. "big ASS" also has a space, which
// "Fast Ace" shows to be invalid, so vulgarity has to be tested before the characters.
TEST(DisplayName, ReportsOnlyTheFirstBrokenRule) {
    RegisterTexts();
    const std::pair<std::string, std::string> cases[] = {
        {"Ace", ""},
        {std::string(25, '~'), ""},
        {"ab", "Display name must contain 3-25 characters"},
        {std::string(26, 'a'), "Display name must contain 3-25 characters"},
        {"big ASS", "Display name must not contain vulgarity"},
        {"Fast Ace", "Display name contains invalid characters"},
        {"\uFF21ce", "Display name contains invalid characters"},
        {"Ace\u202E", "Display name contains invalid characters"},
    };
    for (const auto& [name, expected] : cases) {
        std::string shown;
        EXPECT_EQ(IsDisplayNameValid(name, [&](const std::string& text) { shown += text; }), expected.empty());
        EXPECT_EQ(shown, expected) << name;
    }
}

TEST(BadWords, MatchWholeWordsUnlessTheyHaveWildcards) {
    RegisterTexts();
    // Capitals and punctuation at the edge of a word don't hide it, and some words are found
    // inside longer ones or with a digit in place of a letter.
    for (const char* text : {"kick ASS!", "xXfuckerXx", "sh1thead", "¡ass!"})
        EXPECT_TRUE(BadWord::HasBadWord(text)) << text;
    // A letter of any alphabet, a digit or an underscore beside a word makes it part of a longer one.
    for (const char* text : {"", "Full Pass", "Gasser", "cockpit", "Class", "Ñass", "assé", "ass_1", "2ass"})
        EXPECT_FALSE(BadWord::HasBadWord(text)) << text;
}

}  // namespace kestrune::Authenticator
