/*
 * Drives the server through simulated players and a clock that the tests move by hand, and checks
 * what it answers, ranks and stores for tournaments. In the official ones the time of day picks
 * the phase: scores from qualifying become a seeded ladder and a group when racing begins, and the
 * group goes when racing ends. In the custom ones a host pays a fee to create a ladder, others pay
 * to join, and the start closes it to newcomers. The clock and the last created group are shared
 * state, so the order of steps matters.
 */
#include <fmt/format.h>

#include "support/BackendPlayer.h"

namespace kestrune::Server {
namespace {

using namespace testing;
using enum ErrorCode;

constexpr int BracketId = 1, IndexId = 2, OdrId = 7;
// Flags that sit above a ladder place: FirstWin | 16 is 272, and OutBit sets the sign bit, so the
// number turns negative while its low bits still hold the place.
constexpr int OutBit = INT_MIN, FirstWin = 1 << 8;

class OfficialTournament : public SteppedServer {
protected:
    // Hours may run past 24 to reach a later day.
    void SetClock(int easternHour, int minute) { now = Midnight + easternHour * Hour + minute * Minute; }
    std::string Status() { return server->admin.TitleData()["TournamentStatus"]; }

    // One whole attempt: permission, the run counted, then its score. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    static void Qualify(BackendPlayer& player, int classId, const std::string& key, int score) {
        ASSERT_EQ(player.Run("CheckCanQualify", classId), "true");
        player.Run("RanQualify", classId);
        player.Score(key + "Qualifying", score);
    }
};

TEST_F(OfficialTournament, FollowsTheTimetable) {
    // Rows a minute apart pin where a phase changes: 17:32 still qualifies and 17:33 does not.
    const std::tuple<int, int, const char*> timetable[] = {
        {17, 5, "BracketQualifying"}, {17, 32, "BracketQualifying"}, {17, 33, "QualifyingFinished"},
        {17, 35, "BracketRace"},      {18, 4, "BracketRace"},        {18, 5, "BracketNTQualifying"},
        {19, 40, "IndexODRRace"},     {20, 10, "x275OPMQualifying"}, {21, 10, "NXIPMQualifying"},
        {23, 4, "USRvWRace"},         {23, 5, "BracketQualifying"},
    };
    for (const auto& [hour, minute, status] : timetable) {
        SetClock(hour, minute);
        EXPECT_EQ(Status(), status) << hour << ":" << minute;
    }
}

TEST_F(OfficialTournament, AdmitsMembersToOneOpenClassForThreeRuns) {
    SetClock(19, 10);
    BackendPlayer &ann = Member("ann"), &banned = Member("banned");
    server->admin.SetPlayerKey("banned", Shelf::ReadOnly, "isBanned", "TRUE");
    EXPECT_EQ(Guest("guest").Run("CheckCanQualify", IndexId), "false");
    EXPECT_EQ(banned.Run("CheckCanQualify", IndexId), "false");
    EXPECT_EQ(ann.Run("CheckCanQualify", BracketId), "false");
    banned.Score("IndexQualifying", 999);

    // An unknown class must not use up a run: the three attempts below still have to be admitted.
    ann.Run("RanQualify", 99);
    for (const int score : {100, 300, 0}) Qualify(ann, IndexId, "Index", score);
    EXPECT_EQ(ann.Run("CheckCanQualify", IndexId), "max");
    EXPECT_EQ(ann.Run("CheckCanQualify", OdrId), "wrong");
    EXPECT_THAT(ann.Board("IndexQualifying"), ElementsAre("ann=300"));
}

// Runs the same timetable twice, once on a server that stays up and once with a restart at each
// step of the clock, so whatever a phase needs from the one before must have been stored.
class TournamentHour : public OfficialTournament, public WithParamInterface<bool> {
protected:
    void PassTo(int hour, int minute) {
        SetClock(hour, minute);
        if (GetParam()) Restart();
    }
};
INSTANTIATE_TEST_SUITE_P(Restarting, TournamentHour, Bool());

TEST_P(TournamentHour, QualifiesSeedsAndClears) {
    PassTo(19, 6);
    // Seventeen racers for sixteen places: the scores run from 1000 to 1016, and racer0 with 1000
    // drops out.
    for (int i = 0; i < 17; ++i) Qualify(Member("racer" + std::to_string(i)), IndexId, "Index", 1000 + i);
    BackendPlayer &slowest = players[0], &fastest = players[16], &late = Member("late"), &fouled = Member("fouled");
    Qualify(fouled, OdrId, "ODR", 0);
    EXPECT_EQ(late.Run("CheckCanQualify", OdrId), "true");
    fastest.Run("paidLeft");

    PassTo(19, 34);
    EXPECT_EQ(slowest.Run("CheckCanQualify", IndexId), "false");
    // A score reported after new runs are no longer admitted still counts: late gets place 16 on
    // the ODR ladder, while fouled with its 0 gets none.
    late.Score("ODRQualifying", 5);

    PassTo(19, 35);
    const std::vector<std::string> ladder = fastest.Board("IndexRace");
    ASSERT_THAT(ladder, SizeIs(16));
    // The best score gets the highest number and stands first: racer16=16 is ladder[0], racer1=1
    // is ladder[15].
    for (int seed = 1; seed <= 16; ++seed) EXPECT_EQ(ladder[16 - seed], fmt::format("racer{0}={0}", seed));
    EXPECT_THAT(late.Board("ODRRace"), ElementsAre("late=16"));
    EXPECT_EQ(fastest.ReadOnly("LeftPaid"), "0");
    EXPECT_EQ(late.ReadOnly("RightPaid"), "0");
    EXPECT_THAT(slowest.Groups(), IsEmpty());
    ASSERT_THAT(fastest.Groups(), ElementsAre(FieldsAre(StartsWith("OfficialIndexRace"), _, ElementsAre("admins"))));

    const GroupObjects read = fastest.ReadGroup(fastest.Groups()[0].group);
    EXPECT_EQ(ToText(read.objects), R"({"status":{"rd":0,"rt":0}})");
    // Both writes start from the same read. late is not in this group, and its refused write must
    // not spoil the one from fastest.
    EXPECT_THAT(late.WriteGroup(read, "status", {{"rd", 1}, {"rt", 300}}), FailsWith(Forbidden));
    EXPECT_FALSE(fastest.WriteGroup(read, "status", {{"rd", 1}, {"rt", 300}}).error);
    // Flags gather while the place stays: 256 | 3 followed by OutBit | 16 must end as OutBit | 256
    // | 16, without the 3. slowest has no place and cannot add itself by sending one.
    fastest.Score("IndexRace", FirstWin | 3);
    fastest.Score("IndexRace", OutBit | 16);
    slowest.Score("IndexRace", 16);

    PassTo(20, 4);
    EXPECT_THAT(fastest.Board("IndexRace"),
                AllOf(SizeIs(16), Contains(fmt::format("racer16={}", OutBit | FirstWin | 16))));
    EXPECT_EQ(fastest.ReadGroup(read.group).objects["status"]["rd"], 1);

    PassTo(20, 5);
    EXPECT_THAT(fastest.Groups(), IsEmpty());
    // This is 19:40 of the next day, a race phase for which nobody has qualified, so the old
    // scores must not seed another ladder.
    PassTo(24 + 19, 40);  // the server slept through the same classes' next qualifying
    EXPECT_THAT(fastest.Board("IndexRace"), IsEmpty());
    EXPECT_THAT(fastest.Groups(), IsEmpty());
}

TEST_F(OfficialTournament, HoldsAForcedPhase) {
    BackendPlayer& ann = Member("ann");
    EXPECT_THROW(server->admin.ForceTournamentStatus("IndexRaces"), Refusal);
    server->admin.ForceTournamentStatus("IndexODRQualifying");
    // The clock moves on, yet the forced phase still admits a run.
    now += 3 * Hour;
    Qualify(ann, IndexId, "Index", 5);
    // Forcing the race a second time must leave the ladder as it is.
    for (const char* status : {"QualifyingFinished", "IndexODRRace", "IndexODRRace"})
        server->admin.ForceTournamentStatus(status);
    EXPECT_THAT(ann.Board("IndexRace"), ElementsAre("ann=16"));
    server->admin.ForceTournamentStatus("auto");
    EXPECT_EQ(Status(), "BracketQualifying");
    EXPECT_THAT(ann.Groups(), IsEmpty());
}

class CustomTournament : public SteppedServer {
protected:
    BackendPlayer& Entrant(const std::string& name, int money = 1000) {
        BackendPlayer& player = Member(name);
        for (const char* currency : {Gold, Cash}) server->admin.Grant(name, currency, money);
        return player;
    }

    // Only a successful answer replaces group and groupName, so after a refusal Join still aims at
    // the previous tournament. A code of 4821 gives "4821CNight Cup".
    Answer Create(BackendPlayer& host, bool gold = false, int fee = 100, const std::string& name = "Night Cup") {
        const Answer answer = host.AskFunction(
            "createCustomTournament",
            {{"id", host.name}, {"W", fee}, {"isGoldWager", gold}, {"lob", -7}, {"R", 9}, {"name", name}});
        if (!answer.error) {
            group = answer.result["id"];
            groupName = ToText(answer.result["code"]) + "C" + name;
        }
        return answer;
    }

    Answer Join(BackendPlayer& player, const std::string& device = "") {
        return player.AskFunction("joinCustomTournament",
                                  {{"id", device.empty() ? player.name : device}, {"name", groupName}});
    }

    Json group;
    std::string groupName;
};

TEST_F(CustomTournament, RefusesHostsAndEntrantsWhoMayNot) {
    BackendPlayer &ann = Entrant("ann"), &bob = Entrant("bob"), &poor = Entrant("poor", 99);
    EXPECT_THAT(Create(Guest("guest"), false, 0), FailsWith(Refused));
    EXPECT_THAT(Create(poor), FailsWith(InsufficientFunds));
    EXPECT_THAT(Create(ann, false, -1), FailsWith(Refused));
    EXPECT_THAT(Create(ann, false, 1, ""), FailsWith(Refused));
    server->admin.SetTitleData("flags", R"({"Custom Tournaments":1,"Admin Tournament ID":7})");
    // The same gold wager fails before the player's AdminTournamentID matches the flag's 7 and
    // passes afterwards.
    EXPECT_THAT(Create(ann, true), FailsWith(Refused));
    server->admin.SetPlayerKey("ann", Shelf::ReadOnly, "AdminTournamentID", "7");
    ASSERT_FALSE(Create(ann, true).error);
    EXPECT_THAT(groupName, MatchesRegex("[1-9][0-9]{3}CNight Cup"));

    EXPECT_THAT(Create(ann), FailsWith(Refused));
    EXPECT_THAT(Join(poor), FailsWith(InsufficientFunds));
    EXPECT_THAT(Join(bob, "ann"), FailsWith(Refused));
    EXPECT_THAT(bob.Ask("GetGroupObjects", {{"group", group}}), FailsWith(Forbidden));
    EXPECT_EQ(Join(bob).result, group);
    EXPECT_THAT(ann.AskFunction("startCustomTournament", group), FailsWith(Refused)) << "gold needs eight";
    // Only the one tournament that was created has cost its fee; the refused requests took
    // nothing.
    EXPECT_THAT(ann.Money(), FieldsAre(900, 1000, 0));
    EXPECT_THAT(poor.Groups(), IsEmpty());
}

TEST_F(CustomTournament, RefundsOnlyBeforeTheStart) {
    BackendPlayer &ann = Entrant("ann"), &bob = Entrant("bob"), &cat = Entrant("cat");
    Create(ann);
    Join(bob);
    Join(cat);
    EXPECT_THAT(bob.AskFunction("startCustomTournament", group), FailsWith(Refused));
    // The second leave must not pay again: 900 plus one refund is 1000, not 1100.
    for (int repeat = 0; repeat < 2; ++repeat) ann.Run("leaveCustomTournament", group);
    EXPECT_EQ(ann.Money().cash, 1000);

    now += 50;
    bob.Run("startCustomTournament", group);
    EXPECT_THAT(Join(ann), FailsWith(Refused));
    bob.Run("leaveCustomTournament", group);
    EXPECT_EQ(bob.Money().cash, 900);
    // bob has left but keeps his name and place once the race is on. Places go down from 16 in
    // list order, and rt lies 300 after the start, st.
    EXPECT_EQ(ToText(cat.ReadGroup(group).objects),
              fmt::format(R"({{"status":{{"rd":1,"rt":{},"lob":-7,"R":9,"st":{},"gold":false,"fee":100}},)"
                          R"("players":["bob","cat"],"pos":[16,15]}})",
                          now + 300, now));
    // With the last entrant out the tournament is gone, so joining now ends in NotFound instead of
    // Refused.
    cat.Run("leaveCustomTournament", group);
    EXPECT_THAT(Join(ann), FailsWith(NotFound));
}

TEST_F(CustomTournament, AnyoneStartsAFullLadder) {
    Create(Entrant("host"));
    for (int i = 1; i < 16; ++i) ASSERT_FALSE(Join(Entrant("racer" + std::to_string(i))).error);
    EXPECT_THAT(Join(Entrant("late")), FailsWith(Refused));
    players[9].Run("startCustomTournament", group);
    const std::int64_t version = players[9].ReadGroup(group).version;
    // A second start must not write the group again, which its unchanged version shows.
    players[3].Run("startCustomTournament", group);
    EXPECT_EQ(players[3].ReadGroup(group).version, version);
}

TEST_F(CustomTournament, EntrantsWriteOnlyRoundsAndResults) {
    BackendPlayer& ann = Entrant("ann");
    Create(ann);
    Join(Entrant("bob"));
    // Reads afresh before each write, so a refusal comes from the content and not from an outdated
    // version. merge_patch removes a key given as null and replaces arrays whole, which lets the
    // rows below drop "gold" or shorten "pos".
    const auto write = [&](const char* object, const Json& change) {
        const GroupObjects read = ann.ReadGroup(group);
        Json value = read.objects[object];
        value.merge_patch(change);
        return ann.WriteGroup(read, object, value);
    };
    EXPECT_THAT(write("status", {{"rd", 1}}), FailsWith(Forbidden));
    ann.Run("startCustomTournament", group);

    const std::pair<const char*, const char*> forbidden[] = {
        {"status", R"({"fee":5000})"},
        {"status", R"({"gold":null})"},
        {"status", R"({"x":1})"},
        {"status", R"({"rd":0})"},
        {"status", R"({"rd":6})"},
        {"players", R"(["ann","eve"])"},
        {"pos", "[16]"},
        {"pos", "[15,16]"},
        {"pos", R"(["16","x"])"},
    };
    for (const auto& [object, change] : forbidden)
        EXPECT_THAT(write(object, Json::parse(change)), FailsWith(Forbidden)) << change;

    EXPECT_FALSE(write("status", {{"rd", 2}, {"rt", 480}, {"w", 1}}).error);
    // Only flags are added; the places 16 and 15 stay in the low bits. The second value arrives as
    // text and has to be stored as a number.
    EXPECT_FALSE(write("pos", Json::array({FirstWin | 16, std::to_string(OutBit | 15)})).error);
    EXPECT_EQ(ann.ReadGroup(group).objects["pos"], Json::array({FirstWin | 16, OutBit | 15}));
}

TEST_F(CustomTournament, AbandonedOnesAreSweptAway) {
    BackendPlayer &waiting = Entrant("waiting"), &started = Entrant("started");
    Create(waiting);
    Create(started);
    Join(Entrant("rival"));
    // group now names the tournament created last, so the rival and this start both go to the one
    // hosted by started.
    started.Run("startCustomTournament", group);

    now += Hour;
    EXPECT_THAT(started.Groups(), IsEmpty());
    EXPECT_THAT(waiting.Groups(), SizeIs(1));
    now += 23 * Hour;
    EXPECT_THAT(waiting.Groups(), IsEmpty());
    EXPECT_EQ(waiting.Money().cash, 1000);
    EXPECT_EQ(started.Money().cash, 900);
}

}  // namespace
}  // namespace kestrune::Server
