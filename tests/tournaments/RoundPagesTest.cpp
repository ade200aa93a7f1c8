// What the ladder round pages give the race that they start.
#include <gtest/gtest.h>

#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/pages/RoundPage.h"

namespace kestrune {
namespace {

TEST(RoundPages, NameEachRoundOfTheirOwnClassForTheLoadingScreen) {
    // The wording differs by class, "Semi Finals!" for Index but "Semis!" for RvW, so it cannot be
    // built from the round alone. Rounds outside 1 to 4 and pages that are no ladder race give an
    // empty text.
    const struct {
        const char* page;
        int round;
        const char* text;
    } cases[] = {
        {"Bracket Race", 2, "Bracket Round 2"},
        {"ODR Race", 1, "Outlaw Drag Radial Round 1"},
        {"Index Race", 3, "Index Semi Finals!"},
        {"Bracket Race", 4, "Bracket Final Round!"},
        {"Nitrous X Race", 4, "Nitrous X Final Round!"},
        {"Ultra Street Race", 4, "Ultra Street Finals!"},
        {"RvW Race", 3, "Radial vs World Semis!"},
        {"Custom Race", 4, "Custom Tournament Finals!"},
        {"Bracket Race", 0, ""},
        {"IPM Race", 5, ""},
        {"Bracket Qualifying", 1, ""},
        {"Battle", 1, ""},
    };
    for (const auto& [page, round, text] : cases) {
        Memory::GameSubScreen = page;
        EXPECT_EQ(SetLoadingText(round), text) << page << " " << round;
    }
}

TEST(RoundPages, GiveTheJoinerTheDialInOfTheRace) {
    // The four digits are tens, ones, tenths and hundredths: 0, 7, 2, 5 make 07.25.
    RaceCustomWarzone::hostRaceParameters.restrictions.SetIndexDialIn({0, 7, 2, 5});
    Memory::DialIn = 11.5f;
    const struct {
        const char* page;
        float dialIn;
    } cases[] = {
        {"Bracket Race", 11.5f},
        {"Index Race", 6},
        {"Custom Race", 7.25f},
        {"ODR Race", 3},
    };
    for (const auto& [page, dialIn] : cases) {
        Memory::GameSubScreen = page;
        // Index and Custom must ignore the 11.5 in memory and use their own values. ODR has no
        // dial-in and leaves the 3 given here untouched, which is why it starts from a value that
        // no other row expects.
        float given = 3;
        Profile::SetDialIn(given);
        EXPECT_FLOAT_EQ(given, dialIn) << page;
    }
}

}  // namespace
}  // namespace kestrune
