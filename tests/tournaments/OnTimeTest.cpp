// Whether a tournament race still counts, and what its result does to the player's entry.
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "header/Header.h"

namespace kestrune {
namespace {

// The series and the current page are global, so each test clears them for the next one.
class OnTime : public testing::Test {
protected:
    void TearDown() override {
        Memory::ClearTournamentState();
        Memory::GameSubScreen.clear();
    }
};

// The limit itself is too late: 1019.9 still counts for an end at 1000, 1020 does not. Being too
// far behind rules a race out even before the round ends.
TEST_F(OnTime, CountsUpTo20SecondsLateAndAtMostOneRoundBehind) {
    const struct {
        std::int64_t roundEnd;
        double now;
        int round, wins;
        bool entered, onTime, sameRound;
    } cases[] = {
        {0, 5000, 3, 0, true, true, false},        // no round end: always on time
        {1000, 1019.9, 2, 0b1, true, true, true},  // in the grace
        {1000, 1020, 2, 0b1, true, false, true},   // the grace is over
        {1000, 900, 3, 0b1, true, false, false},   // two rounds behind, before the end
        {1000, 900, 1, 0b1111, true, true, true},  // all four won counts as none
        {1000, 1100, 4, 0, false, false, true},    // not entered: in the current round
        {1000, 999, 4, 0, false, true, true},
    };
    Memory::GameSubScreen = "Bracket Race";
    for (const auto& c : cases) {
        SeriesState& series = Memory::leftSeries;
        series.roundEndTime = c.roundEnd;
        series.serverTimeTracked = c.now;
        series.roundNumber = c.round;
        // An empty entry means that the player has not entered, which differs from an entry
        // without wins; the last two rows depend on that.
        series.statistic.reset();
        if (c.entered) series.statistic.emplace().SetWins(c.wins);
        bool sameRound = false;
        EXPECT_EQ(Header::IsTournamentRaceOnTime(sameRound), c.onTime) << c.now << " in round " << c.round;
        EXPECT_EQ(sameRound, c.sameRound) << c.now << " in round " << c.round;
        // The counter is set whatever the verdict, and goes below zero once the end has passed:
        // 1000 - 1019.9 = -19.9.
        EXPECT_FLOAT_EQ(Header::HostRaceCounter, static_cast<float>(c.roundEnd - c.now));
    }
}

TEST_F(OnTime, MarksOnlyTheSeriesOfATournamentRace) {
    Memory::leftSeries.statistic = TournamentStatistic{5 + 256};
    Memory::rightSeries.statistic = TournamentStatistic{3};
    Memory::leftSeries.roundEndTime = 1000;

    bool sameRound = false;
    Memory::GameSubScreen = "Bracket Qualifying";
    // A qualifying page has no round to miss, so the round end set above does not matter.
    EXPECT_TRUE(Header::IsTournamentRaceOnTime(sameRound));
    EXPECT_TRUE(sameRound);
    // Neither call may change the entry: the first page is not a race, and round 0 has no win bit.
    Header::WonTournamentRound("Bracket Qualifying", 2, "Advanced: Won Round");
    Header::WonTournamentRound("Bracket Race", 0, "Advanced: Won Round");
    EXPECT_EQ(Memory::leftSeries.statistic->stat, 5 + 256);

    Header::WonTournamentRound("Bracket Race", 2, "Advanced: Won Round");
    // 5 + 256 + 512: the seed, the win in round 1 and the new one in round 2.
    EXPECT_EQ(Memory::leftSeries.statistic->stat, 773);
    Header::EliminateFromTournament("ODR Race", "Eliminated: Lost Race");
    // Elimination sets the sign bit, so the number turns negative while the seed can still be
    // read.
    EXPECT_LT(Memory::rightSeries.statistic->stat, 0);
    EXPECT_EQ(Memory::rightSeries.statistic->Seed(), 3);
    EXPECT_EQ(Memory::leftSeries.statistic->stat, 773);
}

}  // namespace
}  // namespace kestrune
