// The names of the tournaments, their packed entries, and the writes that move a round on.
#include <gmock/gmock.h>

#include "platform/backend/Backend.h"
#include "platform/backend/wire/RecordsJson.h"
#include "platform/base/Json.h"
#include "support/GameTest.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An unknown page gives an empty key and then the custom series, so that series alone does not
// prove a custom tournament. The match is case-sensitive and needs more than the bare class name.
// 99 means that the page has no qualifying id.
TEST(TournamentKeys, TranslateBetweenPagesKeysSeriesAndQualifyingIds) {
    const struct {
        const char* screen;
        const char* key;
        TournamentSeries series;
        int qualifyingId;
    } cases[] = {
        {"Bracket Qualifying", "Bracket", TournamentSeries::left, 1},
        {"Bracket Race", "Bracket", TournamentSeries::left, 99},
        {"Index Race", "Index", TournamentSeries::left, 99},
        {"Nitrous X Qualifying", "NX", TournamentSeries::left, 4},
        {"Ultra Street Race", "US", TournamentSeries::left, 99},
        {"No Time Qualifying", "NT", TournamentSeries::right, 6},
        {"RvW Qualifying", "RvW", TournamentSeries::right, 10},
        {"Custom Race", "Custom", TournamentSeries::custom, 99},
        {"Bracket", "", TournamentSeries::custom, 99},
        {"Points1", "", TournamentSeries::custom, 99},
        {"bracket Race", "", TournamentSeries::custom, 99},
        {"", "", TournamentSeries::custom, 99},
    };
    for (const auto& [screen, key, series, qualifyingId] : cases) {
        EXPECT_EQ(Memory::GetTournamentKey(screen), key) << screen;
        EXPECT_EQ(Memory::TournamentKey2Series(Memory::GetTournamentKey(screen)), series) << screen;
        EXPECT_EQ(Memory::GetRaceTournamentID(screen), qualifyingId) << screen;
    }
}

TEST(TournamentStatistic, CountsWinsInARowAndKeepsTheOtherBitsOnWrites) {
    // Counting starts at round 1 and stops at the first gap, so 0b0101 gives 1. All four wins give
    // 0, which callers must not take for a player without wins.
    const std::pair<int, int> wins[] = {{0b0000, 0}, {0b0001, 1}, {0b0011, 2}, {0b0111, 3}, {0b1111, 0}, {0b0101, 1}};
    for (const auto& [bits, inARow] : wins) {
        TournamentStatistic stat{5};
        stat.SetWins(bits);
        EXPECT_EQ(Memory::NumberOfRoundWins(stat), inARow) << bits;
    }
    // 773 is 3 * 256 + 5: wins in rounds 1 and 2, seed 5.
    TournamentStatistic stat = Memory::ParseTournamentStatistic(773);
    stat.SetEliminated(true);
    EXPECT_LT(stat.stat, 0);
    stat.SetSeed(300);
    // Only the low eight bits are kept, 300 - 256 = 44, so a seed that is too large cannot spill
    // into the wins.
    EXPECT_EQ(stat.Seed(), 44);
    EXPECT_EQ(stat.Wins(), 3);
    EXPECT_TRUE(stat.Eliminated());
}

TEST(TournamentStatistic, AMissingEntryTakesACopyOfTheReadOne) {
    std::optional<TournamentStatistic> old;
    // With nothing stored and nothing read, the entry must stay empty and not become a zero one.
    Memory::UpdateTournamentStatistic(old, std::nullopt);
    EXPECT_FALSE(old);
    Memory::UpdateTournamentStatistic(old, TournamentStatistic{16});
    EXPECT_EQ(old, TournamentStatistic{16});
}

// Narrows the record to the two events about rounds, as the running game may send others.
bool IsRoundEvent(const Json& name) { return name == "incrementing_round" || name == "round_end_warning"; }

/// Every status write and event that the operations send, as the server sees them.
class RoundWrites : public GameTest {
protected:
    void SetUp() override {
        // The account has to exist before the interceptor is set, because from then on every
        // request gets an empty answer and nothing reaches the server's own handling.
        CreateAccount();
        OwnServer().intercept = [this](const Backend::Request& request) -> std::optional<Backend::Answer> {
            const Json body = Json::parse(request.body);
            if (request.call == "SetGroupObject") statuses.push_back(body.at("object"));
            if (request.call == "WriteEvent" && IsRoundEvent(body.at("name"))) events.push_back(body);
            return Backend::Answer{};
        };
    }
    // The flag is global and changes when rounds may advance, so it must not carry over into the
    // next test.
    void TearDown() override { Memory::resetTournamentTimes = false; }

    // Forgets what earlier operations sent, so each check sees only its own. Half a second of game
    // time lets the requests go out.
    void Send(const std::function<void()>& operation) {
        statuses.clear();
        events.clear();
        operation();
        game.Wait(0.5);
    }

    // The group as last read. No write is stored here, so the same version serves all operations.
    const Backend::GroupObjects read{.group = {"G1", "group"}, .version = 7};
    std::vector<Json> statuses, events;
};

// The arguments after the status are the present time, the round end, the reason and the round
// that the caller believes is current.
TEST_F(RoundWrites, StartAndAdvanceARoundOnTheWritersClock) {
    Send([&] { Memory::IncrementRound(read, {{"rd", 0}, {"lob", 12}}, 1000.4, 990, "Start", 0, "Bracket"); });
    ASSERT_EQ(statuses.size(), 1u);
    // Round 1 lasts 300 seconds: 1000.4 + 300, cut to 1300. Fields that the call does not know,
    // such as `lob`, must survive the write.
    EXPECT_EQ(statuses[0], (Json{{"rd", 1}, {"lob", 12}, {"rt", 1300}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("name"), "incrementing_round");
    EXPECT_EQ(events[0].at("body").at("reason"), "Start");
    // The timer is the end less the present time, so it is negative for an overdue round.
    EXPECT_DOUBLE_EQ(events[0].at("body").at("timer").get<double>(), 990 - 1000.4);

    Send([&] { Memory::IncrementRound(read, {{"rd", 2}, {"gold", true}}, 1000.5, 990, "Time Expired", 2, "X"); });
    ASSERT_EQ(statuses.size(), 1u);
    // Later rounds last 180 seconds. 1180.5 becomes 1180, so the fraction is dropped and not
    // rounded.
    EXPECT_EQ(statuses[0], (Json{{"rd", 3}, {"gold", true}, {"rt", 1180}}));

    // The status is already in round 2 while the caller still expects 1. Nothing may be sent, or a
    // round would be skipped.
    Send([&] { Memory::IncrementRound(read, {{"rd", 2}}, 1000, 990, "Time Expired", 1, "X"); });
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(RoundWrites, TrustAClockRebuiltAfterAPauseOnlyForLongOverdueRounds) {
    Memory::resetTournamentTimes = true;
    // With the flag set, 300 seconds overdue is not enough, though the same call would go through
    // without it. 421 seconds is.
    Send([&] { Memory::IncrementRound(read, {{"rd", 2}}, 1000, 700, "Time Expired", 2, "X"); });
    EXPECT_THAT(statuses, IsEmpty());
    Send([&] { Memory::IncrementRound(read, {{"rd", 2}}, 1000, 579, "Time Expired", 2, "X"); });
    EXPECT_EQ(statuses.size(), 1u);
}

TEST_F(RoundWrites, PickTheReasonOfAnAdvance) {
    const auto reasonOf = [&](int round, int completed, int players, double pastEnd) {
        Send([&] {
            // The end is set `pastEnd` seconds before the present time of 1000.
            Memory::AdvanceRound(round, completed, players, read, {{"rd", round}}, 1000, 1000 - pastEnd, "X");
        });
        return events.empty() ? std::string() : events[0].at("body").at("reason").get<std::string>();
    };
    // The maximum halves with each round, from 8 races in round 1 to 1 in round 4. It is checked
    // against completed races, so the 16 players need not all have won.
    EXPECT_EQ(reasonOf(1, 8, 16, 0), "Completed max races");
    EXPECT_EQ(reasonOf(4, 1, 2, 0), "Completed max races");
    EXPECT_EQ(reasonOf(2, 3, 3, 0), "Completed players races");
    // Three of four are done, so only time can end the round. It must be more than 20 seconds past
    // the end: 25 is enough, exactly 20 is not.
    EXPECT_EQ(reasonOf(2, 3, 4, 25), "Time Expired with at least one race completed");
    EXPECT_EQ(reasonOf(2, 3, 4, 20), "");
}

TEST_F(RoundWrites, WarnOncePerRoundAndSayNothingOfTheFirst) {
    // `w` stores the last round that was warned. Round 1 gets the mark but no event, and `st` is
    // carried over.
    Send([&] { Memory::UpdateRoundEndWarning(read, {{"rd", 1}, {"st", 5}}, 1, "X"); });
    EXPECT_THAT(statuses, ElementsAre(Json{{"rd", 1}, {"st", 5}, {"w", 1}}));
    EXPECT_THAT(events, IsEmpty());

    Send([&] { Memory::UpdateRoundEndWarning(read, {{"rd", 2}, {"w", 1}}, 2, "7C Cup"); });
    EXPECT_THAT(statuses, ElementsAre(Json{{"rd", 2}, {"w", 2}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("body"), (Json{{"name", "7C Cup"}, {"round", 2}}));

    // The mark already names round 2, so a second call sends nothing.
    Send([&] { Memory::UpdateRoundEndWarning(read, {{"rd", 2}, {"w", 2}}, 2, "X"); });
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(RoundWrites, ReconcileTheOwnEntryOfACustomTournament) {
    constexpr int Out = 1 << 31;
    // 272 is 256 + 16, seed 16 with a win in round 1. A local win missing from the store is
    // written, a stored one is taken over. Round 0 takes the stored entry even if that drops a
    // win. A local elimination outweighs a stored win.
    const struct {
        int round, local, stored;
        std::optional<int> written;
        int after;
    } cases[] = {
        {1, 272, 16, 272, 272},           {1, 16, 272, std::nullopt, 272},
        {0, 272, 16, std::nullopt, 16},   {2, 16 | Out, 272, 16 | Out, 16 | Out},
        {2, 272, 272, std::nullopt, 272},
    };
    for (const auto& [round, local, stored, written, after] : cases) {
        Memory::customTournamentRoundNumber = round;
        Memory::customTournamentStatistic = TournamentStatistic{local};
        // `players` and `pos` are parallel lists, so the player's entry is the second in both. The
        // write must repeat the host's 15 unchanged, with the values as text.
        const Backend::GroupObjects group{.group = read.group,
                                          .version = 3,
                                          .objects = {{"players", {"Host", Memory::UserName}}, {"pos", {15, stored}}}};
        Send([&] { Memory::ProcessCustomTournamentStatistics(group, "Test", *Memory::customTournamentStatistic); });
        if (written) {
            EXPECT_THAT(statuses, ElementsAre(Json{"15", std::to_string(*written)})) << local << " " << stored;
        } else {
            EXPECT_THAT(statuses, IsEmpty()) << local << " " << stored;
        }
        EXPECT_EQ(Memory::customTournamentStatistic, TournamentStatistic{after}) << local << " " << stored;
    }
}

TEST_F(RoundWrites, ReadOnlyTheGroupsOfKnownSeriesAndResetTheOthers) {
    // Only the first name holds both a known class and the word Race after it; the other two must
    // not be read.
    const std::vector<Backend::Membership> groups{{"OfficialNXRace12", {"Left", "group"}, {"admins"}},
                                                  {"OfficialFooRace3", {"Unknown", "group"}, {"admins"}},
                                                  {"OfficialNT", {"NoRace", "group"}, {}}};
    // Hides the fixture's `read` and collects the ids of the groups asked for.
    std::vector<std::string> read;
    OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
        if (request.call == "ListMemberships") return Backend::Answer{.result = groups};
        if (request.call != "GetGroupObjects") return {};
        read.push_back(Json::parse(request.body).at("group").at("Id"));
        // A failed read is enough here, as only the choice of groups is tested. It must not reset
        // the left series, whose `paid` is checked below.
        return Backend::Answer::Unavailable();
    };
    // All three start as paid, so a flag that turns false shows that its series was reset for want
    // of a group.
    for (SeriesState* series : {&Memory::leftSeries, &Memory::rightSeries, &Memory::customSeries}) series->paid = true;
    Send([] { Memory::ProcessGroupMemberships(); });
    EXPECT_THAT(read, ElementsAre("Left"));
    EXPECT_TRUE(Memory::leftTournamentPaid);
    EXPECT_FALSE(Memory::rightTournamentPaid);
    EXPECT_FALSE(Memory::customTournamentPaid) << "an unknown official group is no custom tournament";
}

}  // namespace
}  // namespace kestrune
