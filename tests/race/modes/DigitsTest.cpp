/*
 * Checks the digit editors of the race menus: stepping a dial, a PIN and a wager.
 */
#include <gtest/gtest.h>

#include "race/modes/DigitEditors.h"
#include "race/modes/RaceMenu.h"

namespace kestrune {
namespace {

// Digits count from the left. The first switches between 0 and 1, so 12.95 becomes 2.95; the
// others go from 9 to 0 and leave their neighbours alone.
TEST(DigitsTest, DigitsWrapWithoutACarry) {
    const struct {
        float from;
        int decimals, digit;
        float to;
    } cases[] = {{9.99f, 2, 0, 19.99f}, {12.95f, 2, 0, 2.95f}, {9.99f, 2, 1, 0.99f}, {9.99f, 2, 2, 9.09f},
                 {8.58f, 2, 3, 8.59f},  {1, 3, 0, 0},          {0.25f, 3, 0, 1.25f}, {0.09f, 3, 2, 0}};
    for (const auto& [from, decimals, digit, to] : cases) EXPECT_EQ(StepDigit(from, decimals, digit), to) << from;
}

TEST(DigitsTest, APinDigitCyclesThroughUnset) {
    std::array<std::optional<int>, 4> pin{std::nullopt, 9, 3, -3};
    // Unset becomes 0, 9 becomes unset, 3 becomes 4, and the invalid -3 becomes unset.
    for (auto& digit : pin) RaceMenu::IncrementNullableDigit(digit);
    EXPECT_EQ(RaceMenu::PinNumberToString(pin), "0-4-");
}

TEST(DigitsTest, AllNinesWagerTheNextPowerOfTen) {
    EXPECT_EQ(RaceMenu::CalculateWager(std::array{0, 5, 0, 0}, 1), 500);
    // 9999 counts as 10000, times 10000. Next, 999998 times 10000 does not fit an int and gives 0;
    // no digits give the multiplier.
    EXPECT_EQ(RaceMenu::CalculateWager(std::array{9, 9, 9, 9}, 10000), 100'000'000);
    EXPECT_EQ(RaceMenu::CalculateWager(std::array{9, 9, 9, 9, 9, 8}, 10000), 0);
    EXPECT_EQ(RaceMenu::CalculateWager({}, 7), 7);
}

}  // namespace
}  // namespace kestrune
