// One game among entrants who only speak to the backend.
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "race/scene/Dashboard.h"
#include "support/BackendPlayer.h"
#include "support/GameTest.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/Membership.h"
#include "tournaments/custom/SettingTexts.h"
#include "tournaments/custom/TournamentField.h"

namespace kestrune {
namespace {

using Host = RaceCustomWarzone;

constexpr double Poll = 10.5;  ///< seconds in which the group is read once

// Starts each test on the form for hosting, with 4000 cash and some gold. The other entrants are
// backend clients without a game of their own. Group and Write work through the first of them, so
// AddEntrants must be called before either.
class CustomTournament : public GameTest {
protected:
    void SetUp() override {
        game.SetFps(10);
        CreateAccount();
        // Grants just the difference to 4000, so that the tests can name exact balances whatever a
        // new account starts with.
        Play(fmt::format("grant CA {}\ngrant GO 100", 4000 - Memory::ModCash));
        Play(R"(tap "WAR ZONE"
                tap "Enter"
                expect "Host A Tournament")");
    }

    // Sets the fee directly instead of through the form. With gold the tap only brings up a
    // question, which the caller still has to answer.
    void HostFor(int fee, bool gold = false) {
        Host::hostRaceParameters.Wager = fee;
        Host::hostRaceParameters.restrictions.SetGoldWager(gold);
        game.Tap("HostRaceButton");
    }

    void AddEntrants(int count) {
        // The name is made from the hosted tournament's code and name, so the game must have
        // finished hosting before entrants can join.
        const std::string name = FullTournamentName(Host::currentCustomTournamentID, Host::currentCustomTournamentName);
        while (count-- > 0) {
            // The size is read before the new entry is added, so the first entrant is Racer0. The
            // grants below cover the dearest fee for which a test adds entrants, 1000 cash or 10
            // gold.
            auto& other = others.emplace_back(OwnServer().Connect(), fmt::format("Racer{}", others.size()));
            other.SignUp();
            Admin().Grant(other.id, Backend::Cash, 1000);
            Admin().Grant(other.id, Backend::Gold, 10);
            other.Run("joinCustomTournament", {{"id", other.name}, {"name", name}});
        }
    }

    Backend::GroupObjects Group() { return others[0].ReadGroup(others[0].Groups().at(0).group); }
    void Write(const std::string& object, const Json& value) {
        ASSERT_FALSE(others[0].WriteGroup(Group(), object, value).error);
    }
    // The button appears only after the game has read the group and seen enough entrants, which
    // can take a whole poll.
    void Start() {
        game.Expect("be started", Poll);
        game.Tap("StartButton1");
        game.Expect("is starting");
    }
    void WaitForRound(int round) {
        game.WaitFor(
            "no such round", [=] { return Memory::customTournamentRoundNumber == round; }, 20 * Poll);
    }
    size_t Creations() { return Admin().Events("createCustomTournament").size(); }

    std::deque<Server::BackendPlayer> others;
};

TEST_F(CustomTournament, TakesTheFormsSettingsAndFeeAndShowsThePrizes) {
    Play(R"(tap "TextField"
            type "Friday Night Fights At The Rock"
            tap "Race Type   Heads Up"
            tap "Race Type   Bracket"
            tap "DelayBoxNumber" 2
            tap "DelayBoxNumber" 2
            tap "Location   Dragstrip"
            drag 0.1 0.6 0.1 0.3
            drag 0.1 0.6 0.1 0.3
            drag 0.1 0.6 0.1 0.3
            drag 0.1 0.6 0.1 0.3
            wait 10
            tap "DelayBoxNumber" 3
            tap "Fee Multiplier   x1"
            expect "Entry Fee : $1,000"
            tap "HostRaceButton"
            expect "Waiting for 1" 11
            expect "player to join")");
    EXPECT_EQ(Memory::ModCash, 3000);
    // About three polls pass here, in which the fee must be neither taken again nor given back.
    game.Wait(31);
    EXPECT_EQ(Memory::ModCash, 3000);

    AddEntrants(1);
    // The typed name has 31 characters and its first 25 are looked for. Two fees of 1000 make a
    // pool of 2000: half for the winner, a fifth for the runner-up and a twentieth for a
    // semi-finalist.
    Play(R"(expect "be started" 11
            tap "Tournament Info"
            expect "Friday Night Fights At Th"
            expect "Race Type   Index 3.49"
            expect "Location   The Rock"
            expect "Winner : $1,000"
            expect "Runner Up : $400"
            expect "Semi Final : $100"
            tap-at 0.5 0.4
            expect-not "Runner Up")");
}

TEST_F(CustomTournament, OffersNoRowForASettingThatItHasNoWordFor) {
    // Counts the rows by asking for the first, second, third button and so on, until one is
    // missing.
    const auto swaps = [&] {
        int count = 0;
        while (game.FindButton("Swap", count + 1)) ++count;
        return count;
    };
    const int all = swaps();
    // As a tournament's settings come from the room list
    Host::hostRaceParameters.restrictions.SetTypeOfRace(static_cast<RaceType>(3));
    Host::hostRaceParameters.restrictions.SetVehicleRestriction(RaceVehicleTypeRestriction::ImportOnly);
    game.Frame();
    EXPECT_FALSE(game.FindButton("Race Type   Index"));
    EXPECT_TRUE(game.FindButton("Location   Dragstrip"));
    EXPECT_EQ(swaps(), all - 2);
}

TEST_F(CustomTournament, AsksBeforeEveryGoldFeeAndNeedsEightEntrants) {
    HostFor(10, true);
    Play(R"(expect "Are you sure you want to purchase with gold?"
            tap "No")");
    // The second attempt is confirmed but refused by the backend. The question must then come back
    // for the third attempt and not count as already answered.
    Refuse("createCustomTournament");
    game.Tap("HostRaceButton");
    game.Tap("Yes");
    game.Wait(1);
    EXPECT_EQ(Creations(), 0u);

    const int gold = Memory::GetGold();
    game.Tap("HostRaceButton");
    game.Tap("Yes");
    // The host is one of the eight. Six others leave one place open, which the text gives in the
    // singular, and the seventh makes the start possible.
    game.Expect("Waiting for 7", Poll);
    EXPECT_EQ(Memory::GetGold(), gold - 10);
    AddEntrants(6);
    game.Expect("player to join", Poll);
    AddEntrants(1);
    game.Expect("be started", Poll);
    // These eight bring the total to 16 with the host and the seven before them.
    AddEntrants(8);
    WaitForRound(1);  // a full ladder starts by itself
}

TEST_F(CustomTournament, GivesTheHostTheStartBackAfterARefusal) {
    HostFor(0);
    game.Expect("Tournament Info");
    AddEntrants(1);
    game.Expect("be started", Poll);
    // The refused start must leave both the start and the way out usable, as otherwise the host
    // would be stuck in a tournament that never begins.
    Refuse("startCustomTournament");
    game.Tap("StartButton1");
    game.Expect("be started");
    EXPECT_TRUE(game.FindButton("LeaveButton"));
    Start();
    WaitForRound(1);
}

TEST_F(CustomTournament, RacesItsRoundsOnTheTrackThatTheHostChose) {
    Play(R"(tap "Location   Dragstrip"
            expect "Location   The Rock")");
    HostFor(0);
    game.Expect("Tournament Info");
    // Fifteen others and the host fill the 16 places, so nobody has to press the start.
    AddEntrants(15);
    WaitForRound(1);
    Memory::TrackIndex = static_cast<int>(Location::dragstrip);  // as after a race of another kind
    game.Tap("StartButton");
    game.Wait(1);
    // Entering the race must put the host's track back over the one left in memory.
    EXPECT_EQ(Memory::TrackIndex, static_cast<int>(Location::theRock));
    ASSERT_TRUE(Rooms().InRoom());
    EXPECT_EQ(Rooms().CurrentRoom()->name, "Round1P1Custom Race" + Memory::customTournament->id);
}

TEST_F(CustomTournament, IsNotMadeByABadAnswerNorTwiceByADoubleTap) {
    // The answers are an empty one, one with a code but no group, and one with a group but a code
    // of only two digits. After each, the fee must be untouched and no room joined.
    for (const Json& answer :
         {Json(), Json{{"code", 1234}}, Json{{"code", 99}, {"id", Backend::EntityKey{"1", "group"}}}}) {
        OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
            if (!Contains(request.body, "createCustom")) return {};
            return Backend::Answer{.result = answer};
        };
        HostFor(1000);
        game.Wait(0.5);
        EXPECT_EQ(Memory::ModCash, 4000);
        EXPECT_FALSE(Rooms().InRoom());
    }
    int requests = 0;
    OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
        requests += Contains(request.body, "createCustom");
        // An empty result lets the request go on to the server, so the tournament is really made
        // while its requests are counted.
        return {};
    };
    Host::CreateTournament(Host::hostRaceParameters);
    // The second call comes before the first has been answered, so it has to be dropped on account
    // of the request under way.
    Host::CreateTournament(Host::hostRaceParameters);
    game.Expect("Tournament Info");
    // The handler refers to a local variable, so it must be gone before the test returns.
    OwnServer().intercept = nullptr;
    EXPECT_EQ(requests, 1);
}

TEST_F(CustomTournament, OffersTheStoreForATooDearFeeAndNothingForAForgedRoom) {
    // 12xy is not a number, so the room's name is not that of a tournament and no dialog opens.
    MainMenu::PrepareDisplayPopUpDialog({.name = "12xyCForged"});
    EXPECT_FALSE(MainMenu::isDisplayingPopUpDialog);

    // The fee of 5000 is above the 4000 in hand, so it is shown in red and without a Yes.
    MainMenu::PrepareDisplayPopUpDialog({.name = "1234CFriday", .wager = 5000});
    game.Frame();
    EXPECT_TRUE(
        std::ranges::count(game.VisibleWidgets(), "<color=#ff0000>Entry Fee : $5,000 Cash</color>", &Widget::text));
    EXPECT_FALSE(game.FindButton("Yes"));
    game.TapAt({0.5f, 0.25f});
    EXPECT_TRUE(game.FindButton("Add Cash"));
    game.TapAt({0.5f, 0.17f});
    EXPECT_FALSE(game.FindButton("Add Cash"));
}

TEST_F(CustomTournament, IsFoundAgainUnlessThePlayerHasMovedOn) {
    HostFor(1000);
    game.Expect("Waiting for 1", Poll);
    const int code = Host::currentCustomTournamentID;
    Host::currentCustomTournamentName.clear();  // as after a restart
    Host::currentCustomTournamentID = 0;
    OpenCustomTournaments();
    // The player leaves before the search has been answered, and the late answer must not pull the
    // screen away from the main menu.
    MenuDriver::ActivateOther("Main");
    game.Wait(1);
    EXPECT_EQ(Memory::GameScreen, "Main");
    // The badge leads nowhere while the sub-screen is a race's.
    MenuDriver::UpdateGameSubScreen("Custom Race");
    game.Tap("CustomTournamentFilling");
    game.Wait(1);
    EXPECT_EQ(Memory::GameScreen, "Main");
    MenuDriver::UpdateGameSubScreen("");

    Play(R"(tap "CustomTournamentFilling"
            expect "player to join" 11
            tap "Tournament Info"
            expect "Winner : $"
            expect-not "Payouts")");
    EXPECT_EQ(Host::currentCustomTournamentID, code);
    EXPECT_EQ(Host::currentCustomTournamentName, "Ace");

    Play(R"(tap-at 0.5 0.4
            tap "LeaveButton"
            expect "Host A Tournament")");
    EXPECT_FALSE(Rooms().InRoom());
    // Leaving before the start returns the fee: 4000 less 1000 plus 1000.
    EXPECT_EQ(StoredBalances().cash, 4000);
}

TEST_F(CustomTournament, PaysAChampionByByesOnceAndOnlyWhenTheGoldIsTaken) {
    HostFor(10, true);
    game.Tap("Yes");
    game.Expect("Tournament Info");
    const int gold = Memory::GetGold();
    AddEntrants(7);
    Start();
    WaitForRound(2);
    EXPECT_FALSE(Rooms().InRoom());
    // The low byte is the place on the ladder and the bits above it are the rounds won, with bit 8
    // for round 1. Places go down from 16, so the eighth entrant has place 9, and its opponent's
    // place is empty.
    EXPECT_EQ(TournamentField(Group()).stats.at(7).stat, 9 + (1 << 8));

    Json positions = Group().objects["pos"], status = Group().objects["status"];
    // Place 16 with all four rounds won is 16 + 3840 = 3856. Round 5 in the status means that the
    // final is over.
    positions[0] = 16 + (0b1111 << 8);
    status["rd"] = 5;
    Write("pos", positions);
    Write("status", status);
    WaitForRound(5);
    OwnServer().intercept = [](const Backend::Request& request) -> std::optional<Backend::Answer> {
        // Makes the backend count as unavailable as soon as the payment is asked for. The prize
        // must then stay unpaid, so that a later poll can try again.
        Memory::BackendServiceNotAvail |= Contains(request.body, "CustomPaid");
        return {};
    };
    game.Wait(Poll);
    EXPECT_FALSE(Memory::customTournamentPaid);

    OwnServer().intercept = nullptr;
    Memory::BackendServiceNotAvail = false;
    game.Wait(2 * Poll);
    // Eight fees of 10 gold make 80, and the champion gets half. The balance compared with was
    // read after the host's own fee was taken.
    EXPECT_EQ(StoredBalances().gold, gold + 40);
    Memory::customSeries = {};  // as after a restart
    game.Wait(3 * Poll);
    EXPECT_EQ(StoredBalances().gold, gold + 40);
}

TEST_F(CustomTournament, PaysAFinalistWhoComesBackWhenItIsOverAndLeavesIt) {
    HostFor(1000);
    game.Expect("Tournament Info");
    AddEntrants(1);
    Start();
    game.Tap("BlueHome");
    Json status = Group().objects["status"];
    status["rd"] = 5;
    // The host has won three rounds and lost the final to the entrant in place 15, who has won all
    // four.
    Write("pos", {16 + (0b111 << 8), 15 + (0b1111 << 8)});
    Write("status", status);
    OwnServer().intercept = [](const Backend::Request& request) -> std::optional<Backend::Answer> {
        // The time is put one below the value that stands for an unknown time, so it still counts
        // as known and is late enough for the tournament to be over.
        if (request.call == "GetGroupObjects") Memory::ServerTime = Memory::UnknownServerTime - 1;
        return {};
    };
    game.WaitFor(
        "no leave", [] { return !Memory::customTournament; }, Poll);
    game.Wait(1);
    // After the fee 3000 was left, and the runner-up's fifth of the 2000 pool adds 400.
    EXPECT_EQ(StoredBalances().cash, 3400);
}

TEST_F(CustomTournament, KeepsAnUnwrittenResultWhileGrantingByes) {
    HostFor(0);
    game.Expect("Tournament Info");
    AddEntrants(8);
    Start();
    Memory::customTournament.reset();  // as after a restart
    Memory::customTournamentRoundNumber = 1;
    // This result exists only in the game's memory. Granting byes rewrites the list of places in
    // the group, and must carry the result along instead of restoring the old entry.
    Memory::customTournamentStatistic->SetEliminated(true);
    game.Wait(3 * Poll);
    const TournamentField field(Group());
    EXPECT_TRUE(field.stats[0].Eliminated());
    // Nine entrants hold places 16 down to 8. Opponents in the first round add up to 17, so 9 and
    // 8, the last two, race each other, while entrants 1 to 6 have no opponent and advance.
    for (int entrant = 1; entrant < 9; ++entrant) EXPECT_EQ(field.stats[entrant].HasWon(1), entrant < 7) << entrant;
    game.Expect("eliminated!");
}

using CustomPrize = GameTest;

TEST_F(CustomPrize, IsOwedOnlyForAPlaceOnTheLadderOfAKnownGroup) {
    CreateAccount();
    const int cash = StoredBalances().cash;
    // The group names the player but has no list of places, so there is no entry from which a
    // prize could follow.
    Memory::customTournamentData.emplace().objects = {{"status", {{"fee", 1000}}}, {"players", {"Ace", "Bob"}}};
    Dashboard::CustomRacePayout(0);
    EXPECT_FALSE(Memory::customTournamentPaid) << "a player whom the ladder does not hold";

    // Keeps a copy and empties the original, so that the next call finds no group at all.
    const Backend::GroupObjects group = *std::exchange(Memory::customTournamentData, std::nullopt);
    Dashboard::CustomRacePayout(4);
    EXPECT_FALSE(Memory::customTournamentPaid) << "without the group's objects";

    Memory::customTournamentData = group;
    Dashboard::CustomRacePayout(4);
    // The second call comes before the first payment has gone through, yet only one prize of 400
    // may arrive, a fifth of two fees of 1000.
    Dashboard::CustomRacePayout(4);
    EXPECT_TRUE(Memory::customTournamentPaid);
    game.WaitFor("no prize", [&] { return StoredBalances().cash == cash + 400; });
    game.Wait(1);
    EXPECT_EQ(StoredBalances().cash, cash + 400);
}

// The code is four characters that read as a whole number, as the usual parse reads one: with a sign or blanks.
TEST(TournamentName, IsFoundOnlyAfterAFourCharacterCodeAndC) {
    // An empty name differs from no name: 0001C is a tournament without a name, while a text that
    // does not fit the form yields nothing.
    const struct {
        const char* full;
        std::optional<std::string> name;
    } cases[] = {{"4120CFriday", "Friday"},      {"0001C", ""},
                 {" 412CFriday", "Friday"},      {"-412CFriday", "Friday"},
                 {"+412CFriday", "Friday"},      {"412 CFriday", "Friday"},
                 {"Team Red", std::nullopt},     {"412CFriday", std::nullopt},
                 {"12345CFriday", std::nullopt}, {"12xyCForged", std::nullopt},
                 {"+-12CFriday", std::nullopt},  {"4120", std::nullopt},
                 {"123", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(TournamentNameIn(c.full), c.name) << c.full;
    EXPECT_EQ(FullTournamentName(1234, "Friday"), "1234CFriday");
}

TEST(SettingTexts, ReadEveryTrackButTheTwoStripsAsTheCity) {
    const auto location = [](Location track) {
        RaceRoomParameters settings;
        settings.lobbyOptions.SetTrack(track);
        return SettingTexts(settings).location;
    };
    EXPECT_EQ(location(Location::dragstrip), "Location   Dragstrip");
    EXPECT_EQ(location(Location::theRock), "Location   The Rock");
    for (const Location other : {Location::none, Location::street, Location::freeRoam})
        EXPECT_EQ(location(other), "Location   City");
}

TEST(TournamentField, CountsAListThatDoesNotParseAsMissing) {
    const auto entrants = [](const Json& positions) {
        return TournamentField({.objects = {{"players", {"Ann", "Bob"}}, {"pos", positions}}}).Entrants("Ann").size();
    };
    // A number written as text counts as a number. Three places for two players give two entrants,
    // and below one place for two players gives one, so the shorter list decides.
    EXPECT_EQ(entrants({16, "15", 14}), 2u);
    EXPECT_EQ(entrants(Json::array({"16"})), 1u);
    // One bad entry spoils the whole list: 16 is fine, but beside x or a number too large for an
    // int it counts for nothing.
    for (const Json& damaged : {Json{16, "x"}, Json{16, 1ll << 40}, Json("16"), Json()})
        EXPECT_EQ(entrants(damaged), 0u);
}

TEST(TournamentField, GrantsARoundsByesOnceToEveryEntrantWithoutAnOpponent) {
    TournamentField field({.objects = {{"players", {"A", "B", "C", "D", "E"}}, {"pos", {1, "2", 3, 4, 5}}}});
    const auto grant = [&](int round) {
        return field.ProcessCustomByes(DetermineRoundPlacements(field.Entrants("A")).placements, round);
    };
    // Rounds run from 1 to 4, so neither 0 nor 5 grants anything.
    EXPECT_FALSE(grant(0));
    EXPECT_TRUE(grant(1));
    EXPECT_FALSE(grant(1));
    // Winning round 1 adds 256, so place 1 becomes 257. The places are written back as text,
    // whatever form they were read in.
    EXPECT_EQ(field.Positions(), Json({"257", "258", "259", "260", "261"}));
    EXPECT_TRUE(grant(2));  // slots 4 and 5 race each other
    // Winning round 2 adds 512, so 257 becomes 769. Places 4 and 5 keep 260 and 261, as their race
    // has yet to decide.
    EXPECT_EQ(field.Positions(), Json({"769", "770", "771", "260", "261"}));
    EXPECT_FALSE(grant(5));
}

TEST(PrizePool, PaysHalfAFifthAndTwentiethsOfTheFeesRoundedDown) {
    const struct {
        Json players;
        Json fee;
        bool gold;
        std::array<int, 6> prizes;  ///< by the round in which the tournament ends for the player
    } cases[] = {
        {std::vector<std::string>(4), 1000, false, {0, 0, 0, 200, 800, 2000}},
        {std::vector<std::string>(10), "7", false, {0, 0, 0, 3, 14, 35}},
        {std::vector<std::string>(4), 1000, true, {0, 0, 0, 200, 800, 2000}},
        {Json{"Ann", 7}, 1000, false, {}},  // another client's write that does not parse
        {Json("Ann"), 1000, false, {}},
    };
    // A pool of 10 fees of 7 is 70, which gives 35, 14 and 3, the last cut from 3.5. The pool is
    // paid in one currency, so the function for the other must return 0.
    for (const auto& c : cases) {
        Memory::customTournamentData.emplace().objects = {{"status", {{"gold", c.gold}, {"fee", c.fee}}},
                                                          {"players", c.players}};
        for (int round = 0; round < 6; ++round) {
            EXPECT_EQ(Dashboard::CalculateCustomGoldWinnings(round), c.gold ? c.prizes[round] : 0) << c.players;
            EXPECT_EQ(Dashboard::CalculateCustomCashWinnings(round), c.gold ? 0 : c.prizes[round]) << c.players;
        }
    }
}

TEST(CustomTournamentsEnd, ComesADayAfterItsCreationOr24MinutesAfterItsStart) {
    EXPECT_FALSE(Host::IsCustomTournamentOver(0, 1)) << "while the time is unknown";
    Memory::ServerTime = 100'000;
    // At 100000 a tournament made at 13600 is exactly a day old and still open; one second older
    // and it is over. Once started, the limit is 1440 seconds.
    for (const auto& [round, lifetime] : {std::pair(0, 86'400), std::pair(1, 1440)}) {
        EXPECT_FALSE(Host::IsCustomTournamentOver(100'000 - lifetime, round));
        EXPECT_TRUE(Host::IsCustomTournamentOver(100'000 - lifetime - 1, round));
    }
}

}  // namespace
}  // namespace kestrune
