/*
 * Fixes the exact results of the text helpers: number formatting and parsing, Base64, hex and
 * SHA-256, JSON reading and UTF-8 counting. Bad input is expected to give an empty result, not an
 * exception or a nearby value.
 */
#include "platform/base/Format.h"

#include <gtest/gtest.h>

#include "platform/base/Encoding.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"

namespace kestrune {

TEST(Format, TakesAHalfAwayFromZeroAndNeverPrintsMinusZero) {
    // As a float, 1.005 is really about 1.004999995, so rounding its binary value would print
    // 1.00. The half has to be found in the decimal figure.
    const struct {
        float value;
        const char *pattern, *text;
    } cases[] = {{2.5f, "0", "3"},
                 {-2.5f, "0", "-3"},
                 {1.005f, "0.00", "1.01"},
                 {9.9996f, "0.000", "10.000"},
                 {7.5f, "00.00", "07.50"},
                 {-0.0004f, "0.000", "0.000"},
                 {0.0005f, "0.000", "0.001"},
                 {0.f, "000", "000"},
                 {1234.f, "00", "1234"},
                 {1e-9f, "0.0000", "0.0000"},
                 {-9.999f, "0.0000", "-9.9990"}};
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value;
    EXPECT_EQ(Format(3.1039f), "3.1039");
    EXPECT_EQ(Format(120.f), "120");
    EXPECT_EQ(FormatGrouped(-105000), "-105,000");
    EXPECT_EQ(FormatCurrency(12500), "$12,500.00");
    // Unlike Format(), which prints 2.5 as 3, this takes a half to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseFloat(" +2.6 "), 2.6f);
    EXPECT_EQ(ParseInt("-007"), -7);
    for (const char* text : {"", "nan", "inf", "1e99", "1,5", "2x", "+-1"}) EXPECT_FALSE(ParseFloat(text)) << text;
    // One more than the largest 32-bit int.
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(Encoding, MatchesKnownValuesAndRefusesDamage) {
    EXPECT_EQ(ToBase64("drag"), "ZHJhZw==");
    EXPECT_EQ(FromBase64("ZHJhZw=="), "drag");
    EXPECT_FALSE(FromBase64("ZHJ!Zw=="));
    EXPECT_TRUE(ToHex(Sha256("abc")).starts_with("ba7816bf8f01cfea"));
}

TEST(Json, ChecksTypesRangesAndDepth) {
    // The brackets inside the string, one of them after an escaped quote, must not count as
    // nesting.
    const Json json = ParseJson(R"({"a": 1, "big": 4294967296, "s": "[[\"["})").value();
    EXPECT_EQ(Read<int>(json, "a"), 1);
    // 4294967296 is 2^32 and would wrap to 0 if it were simply cast.
    EXPECT_FALSE(Read<int>(json, "big"));
    EXPECT_FALSE(Read<int>(json, "s"));
    EXPECT_FALSE(Read<std::string>(Member(json, "none"), "s"));
    // Well-formed but too deep, so it is refused before the nesting can exhaust the stack.
    EXPECT_FALSE(ParseJson(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(Strings, CountCharactersNotBytes) {
    EXPECT_EQ(FirstCharacters("Größe", 3), "Grö");
    // The letter, the stray byte and the cut-off sequence count as one character each.
    EXPECT_EQ(CharacterCount("a\xFF\xE2\x82"), 3u);
}

}  // namespace kestrune
