/*
 * Tests, on plain values, how tournament entries become ladder slots, how the player's own entry
 * is judged in each round, which round a spectator sees and how two readings of one entry merge.
 * An entry packs seed, won rounds and elimination into one number, which the Entry helper builds
 * for the tables. The last test looks up class names in a schedule phase and needs the competitor
 * flags set first.
 */
#include <gmock/gmock.h>

#include "tournaments/ladder/OfficialLadder.h"
#include "tournaments/state/OfficialSeries.h"
#include "tournaments/state/Schedule.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr bool Out = true;

// `wins` is a bit mask with bit 0 for round 1, not a count: 0b101 means that rounds 1 and 3 were
// won. Seed 16 is the best and takes slot 1.
TournamentStatistic Entry(int seed, int wins = 0, bool eliminated = false) {
    TournamentStatistic stat{seed};
    stat.SetWins(wins);
    stat.SetEliminated(eliminated);
    return stat;
}

// Seed 3 starts in slot 17 - 3 = 14. A winner goes on in the lower of the two slots: 14 meets 3
// and becomes 3, 3 meets 6 and stays, 3 meets 2, 2 meets 1. Gap lacks the bit for round 2, so his
// round 3 win places him nowhere.
TEST(Ladder, PlacesWinsUpToTheFirstGapAndSkipsImpossibleSeeds) {
    const Entrant entrants[] = {{"Champion", Entry(3, 0b11111), true},
                                {"Gap", Entry(16, 0b101, Out)},
                                {"Twin", Entry(16, 1)},
                                {"Unseeded", Entry(0, 1)},
                                {"Beyond", Entry(17, 1)}};
    const Ladder ladder = DetermineRoundPlacements(entrants);
    EXPECT_THAT(ladder.positions, ElementsAre(14, 3, 3, 2, 1));
    ASSERT_EQ(ladder.placements.size(), 5u);
    EXPECT_THAT(ladder.placements[0], ElementsAre(Pair(1, "Gap"), Pair(14, "Champion")));
    EXPECT_THAT(ladder.placements[1], ElementsAre(Pair(1, "Gap"), Pair(3, "Champion")));
    EXPECT_EQ(RoundsPlaced(ladder.placements, {"Gap"}), 2);
}

TEST(Ladder, GivesADisputedSlotToTheBetterSeedInEitherOrder) {
    std::vector<Entrant> entrants{{"Best", Entry(16, 1)}, {"Last", Entry(1, 1), true}};
    EXPECT_THAT(DetermineRoundPlacements(entrants).placements[1], ElementsAre(Pair(1, "Best")));
    // The player here is Last, who loses the slot to Best and is left with no positions at all.
    EXPECT_THAT(DetermineRoundPlacements(entrants).positions, IsEmpty());
    std::ranges::reverse(entrants);
    EXPECT_THAT(DetermineRoundPlacements(entrants).placements[1], ElementsAre(Pair(1, "Best")));
}

TEST(Ladder, JudgesThePlayer) {
    // Seed 16 sits in slot 1 and meets slot 16, which is seed 1, in round 1. A rival with seed 15
    // is therefore no opponent yet and leaves a bye.
    const struct {
        int round;
        TournamentStatistic mine, rival, after;
        const char* reason;
    } cases[] = {
        {0, Entry(16), Entry(15), Entry(16), ""},
        {1, Entry(16), Entry(15), Entry(16, 1), "Advanced: Bye round"},
        {1, Entry(16, 1), Entry(15), Entry(16, 1), ""},
        {1, Entry(16), Entry(1), Entry(16), ""},
        {1, Entry(16), Entry(1, 1), Entry(16, 0, Out), "Eliminated: Opponent already won"},
        {1, Entry(16), Entry(1, 1, Out), Entry(16), ""},
        {2, Entry(16), Entry(15), Entry(16, 0, Out), "Eliminated: Round advanced"},
        {2, Entry(16, 0, Out), Entry(15), Entry(16, 0, Out), ""},
        {4, Entry(16, 0b11), Entry(15), Entry(16, 0b11), ""},
        {5, Entry(16, 0b1111), Entry(15), Entry(16, 0b1111), ""},
    };
    for (const auto& [round, mine, rival, after, reason] : cases) {
        const OfficialLadder result =
            ConstructOfficialTournamentBracketList({{"Me", "1", 0, mine.stat}, {{}, "2", 1, rival.stat}}, "1", round);
        EXPECT_EQ(result.reason, reason) << round << " " << mine.stat << " " << rival.stat;
        EXPECT_EQ(result.statistic, after) << round << " " << mine.stat << " " << rival.stat;
    }
}

TEST(Ladder, TellsASpectatorTheRound) {
    const auto roundOf = [](std::vector<int> sizes) {
        RoundPlacements placements(sizes.size());
        for (size_t round = 0; round < sizes.size(); ++round)
            for (int slot = 1; slot <= sizes[round]; ++slot) placements[round][slot] = "Someone";
        int shown = 0;
        UpdateRoundDisplayForSpectators(placements, shown);
        return shown;
    };
    // A round is shown once it is filled: 3 of 4 keeps round 2, 4 of 4 shows round 3. Five
    // entrants who all move on fill round 2 without reaching 8.
    EXPECT_EQ(roundOf({}), 1);
    EXPECT_EQ(roundOf({16, 8, 3}), 2);
    EXPECT_EQ(roundOf({16, 8, 4}), 3);
    EXPECT_EQ(roundOf({5, 5}), 2);
}

TEST(Ladder, AMergeKeepsWinsAndEliminationsOfEitherSide) {
    const TournamentStatistic cases[][3] = {{Entry(5, 3), Entry(5, 1), Entry(5, 3)},
                                            {Entry(5, 1), Entry(5, 3), Entry(5, 3)},
                                            {Entry(5, 3), Entry(5, 3, Out), Entry(5, 3, Out)},
                                            {Entry(5, 1, Out), Entry(5, 3), Entry(5, 1, Out)}};
    for (const auto& [old, fresh, merged] : cases) {
        std::optional entry = old;
        Memory::UpdateTournamentStatistic(entry, fresh);
        EXPECT_EQ(entry, merged);
    }
}

TEST(Schedule, NamesTheClassThatThePlayerCompetesIn) {
    IsCompetitor(TournamentSeries::right) = true;
    EXPECT_EQ(GetWarzoneTypeFrom("BracketNTRace"), "No Time Race");
    EXPECT_EQ(GetTournamentName("BracketRace"), "");
    // The right flag stays set, so the next answers show that the left class is named first when
    // both apply.
    IsCompetitor(TournamentSeries::left) = true;
    EXPECT_EQ(GetTournamentName("IndexODRRace"), "6.0");
    EXPECT_EQ(GetWarzoneTypeFrom("NXIPMRace"), "Nitrous X Race");
    EXPECT_EQ(GetTournamentName("NXIPMQualifying"), "");
}

}  // namespace
}  // namespace kestrune
