// One game in the official tournaments, among rivals who are only accounts on its server.
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "platform/backend/Backend.h"
#include "platform/rooms/RoomClient.h"
#include "support/BackendPlayer.h"
#include "support/GameTest.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

using Server::BackendPlayer;
using testing::ElementsAre;

// The id under which the server counts qualifying runs of the Bracket class, whatever the account.
constexpr int BracketId = 1;
// In seconds, like the other waits here; tests allow several of these for a change on the server
// to come back to the game.
constexpr double Poll = 10;
constexpr double Minutes = 60;

// Each test starts signed in as Ace, with Bracket as the left class and No Time as the right one,
// both in qualifying. Ten frames a second carry the long waits; tests that drive a car raise the
// rate to 60 and then put it back.
class OfficialSeries : public GameTest {
protected:
    OfficialSeries() : GameTest({.fps = 10}) {
        CreateAccount("Ace");
        Schedule("BracketNTQualifying");
    }

    // Changes the phase on the server and returns only when the game has picked it up. Without the
    // wait, a page opened next could still act on the old phase.
    void Schedule(const std::string& status) {
        Admin().ForceTournamentStatus(status);
        game.WaitFor(
            "no new phase", [&] { return Memory::RaceStatus == status; }, 2 * Poll);
    }

    void Open(const std::string& page) {
        MenuDriver::ActivateMain("RaceMenu");
        MenuDriver::ActivateRacing(page);
        // One frame has to run before the new page can show or react to anything.
        game.Frame();
    }

    /// Seeds a bracket ladder of `entrants` with the player in `slot`, and opens its page.
    void StartLadder(int entrants, int slot) {
        // A lower place gets a higher score, so `place` is also the ladder slot. The player's slot
        // adds no rival, which shifts the indexes: with the player in slot 3 of 4, `rivals` holds
        // Rival1, Rival2 and Rival4.
        for (int place = 1; place <= entrants; ++place) {
            const int score = 1'999'000 - place;
            if (place == slot) {
                // The player qualifies through the game's own connection, the rivals each through
                // a separate one. All ask for admission before they score.
                Backend::CallFunction("CheckCanQualify", BracketId);
                Backend::UpdateStatistics({{"BracketQualifying", score}});
                continue;
            }
            BackendPlayer& rival = rivals.emplace_back(OwnServer().Connect(), fmt::format("Rival{}", place));
            rival.SignUp();
            rival.Run("CheckCanQualify", BracketId);
            rival.Score("BracketQualifying", score);
        }
        game.Wait(1);
        Schedule("BracketNTRace");
        Open("Bracket Race");
        WaitForRound(1);
    }

    void WaitForRound(int round) {
        // Compares for equality, so a round that has already passed is not accepted. Six minutes
        // outlast even the first round, which runs for 300 seconds.
        const auto reached = [&] { return Memory::leftSeries.roundNumberOld == round; };
        game.WaitFor(fmt::format("no round {}", round), reached, 6 * Minutes);
    }

    // The score carries only the bit of this round, without the seed or earlier wins: round 1
    // gives 256, round 4 gives 2048.
    static void Win(BackendPlayer& rival, int round) { rival.Score("BracketRace", 0x80 << round); }

    /// With one rival: three rounds of byes for both.
    void ReachTheFinal() {
        // Slots 1 and 2 first meet in round 4. The rival has no game running that would take its
        // byes, so its wins are scored here, while the player's game records his own.
        for (int round = 1; round <= 3; ++round) {
            Win(rivals[0], round);
            WaitForRound(round + 1);
        }
        game.Expect("!!! Final Round !!!");
    }

    /// Without the repeats of a client that has not yet read its own write.
    std::vector<std::string> Reasons(std::string_view event, const char* key) {
        // The key differs in case between events, "reason" for round changes and "Reason" for
        // entry updates, and `at` throws on the wrong one.
        std::vector<std::string> reasons;
        for (const auto& written : Admin().Events(event)) reasons.push_back(written.body.at(key));
        // Only neighbours are merged, so the order stays visible and a reason that returns later
        // is listed again.
        reasons.erase(std::unique(reasons.begin(), reasons.end()), reasons.end());
        return reasons;
    }

    // A deque, because adding a rival at the end leaves references to the earlier ones valid.
    std::deque<BackendPlayer> rivals;
};

TEST_F(OfficialSeries, AQualifyingRunIsListedAndCountsAgainstThree) {
    game.SetFps(60);
    Open("Bracket Qualifying");
    Play("tap \"LEFT\"\npass\nleave\ntap \"NextChangeIcon\"\nexpect \"Live Qualifying!\"");
    game.SetFps(10);
    // The score is 2,000,000 less the result in ten-thousandths, so that a smaller result ranks
    // higher: 1,999,877 is shown as 0.0123.
    game.Expect(fmt::format("0.{:04}", 2'000'000 - Memory::QualifyingNumber), Poll + 1);
    EXPECT_EQ(Memory::Round1LeftPosition, 1);

    // The drive above was run 1; two more reach the limit of three without driving again.
    for (int run = 2; run <= 3; ++run) Backend::CallFunction("RanQualify", BracketId);
    Play("tap \"RIGHT\"\nexpect \"Max 3 Qualifiers\"");
    // Having entered Bracket closes the class that shares the phase with it, and the page names
    // the tournament that stands in the way.
    Open("No Time Qualifying");
    Play("expect \"No Double Entries.\"\nexpect \"Bracket Tournament\"\nexpect \"Win - 50 Gold!\"");
}

TEST_F(OfficialSeries, ACarOfAClassQualifiesInTheRightSeriesAndClosesThePairedBracket) {
    Open("No Time Qualifying");
    game.Expect("Build a No Time");
    // The car has no class at first, so the page asks for one. Buying the card in the garage
    // leaves the racing page, which is why it is opened again below.
    Play(std::string("tap \"BlueHome\"\ntap \"GarageIcon\"\n") + Scripts::BuyNoTimeTechCard +
         "expect \"Remove Class\"");
    Open("No Time Qualifying");
    game.SetFps(60);
    Play("tap \"LEFT\"\npass\nleave\ntap \"NextChangeIcon\"\nexpect \"Live Qualifying!\"");
    game.SetFps(10);
    game.WaitFor(
        "no place on the board", [] { return Memory::Round1RightPosition == 1; }, Poll + 1);
    EXPECT_EQ(Memory::WhichRace, 2);
    // The run counts for the right series alone; the left one must still show that the player has
    // no place.
    EXPECT_EQ(Memory::Round1LeftPosition, SeriesState::NoPosition);

    Open("Bracket Qualifying");
    Play("expect \"No Double Entries.\"\nexpect \"No Time Tournament\"\nexpect-not \"LEFT\"");
}

TEST_F(OfficialSeries, QualifyingPagesSayWhyTheyAreClosed) {
    // Index is not part of the current phase, yet opening its page still sets the dial-in to 6.
    Open("Index Qualifying");
    game.Expect("Qualifying Has Ended");
    EXPECT_EQ(Memory::DialIn, 6);
    Open("OPM Qualifying");
    game.Expect("Build a OPM Car");
    // The page stays open while the car changes, so the new message shows that the check is
    // repeated and not made only on opening.
    Memory::Garage->backupCarID.Opm = 0;
    game.Expect("Inspection");

    Open("Bracket Qualifying");
    // A failed request must leave the page ready for another try, with the lane choice still
    // offered. The restriction set afterwards takes precedence over that choice.
    Refuse("CheckCanQualify");
    game.Tap("LEFT");
    game.Expect("to begin: Select lane");
    Memory::isRestricted = true;
    game.Expect("Restricted: Contact Support");
}

TEST_F(OfficialSeries, AnAdmissionThatArrivesAfterThePageChangedBeginsNoRunButARefusalStays) {
    // "max" has to come last: it is remembered and closes the page, so the lane choice that each
    // pass waits for would not appear again.
    for (const char* answer : {"true", "max"}) {
        Open("Bracket Qualifying");
        game.Expect("to begin: Select lane");
        OwnServer().intercept = [answer](const Backend::Request& request) -> std::optional<Backend::Answer> {
            // The function name may be in the call or in the body, so both are searched. Any other
            // request gets an empty optional and goes on to the server as usual.
            if ((request.call + request.body).find("CheckCanQualify") == std::string::npos) return {};
            MenuDriver::UpdateGameSubScreen("Bracket Race");  // the player has moved on meanwhile
            return Backend::Answer{.result = answer};
        };
        game.Tap("LEFT");
        game.Wait(1);
        // Removed before the checks, so that later requests, including those of the next pass, are
        // not answered by this one.
        OwnServer().intercept = nullptr;
        EXPECT_EQ(Memory::GameSubScreen, "Bracket Race");
        EXPECT_FALSE(Rooms().InRoom()) << answer;
        EXPECT_EQ(Memory::LoadingText, "") << answer;
    }
    MenuDriver::ActivateRacing("Bracket Qualifying");
    Play("expect \"... Next Qualifier ...\"\nexpect \"Max 3 Qualifiers\"");
}

TEST_F(OfficialSeries, NineQualifiersAdvanceOnceWhenEightHasRacedNine) {
    // With nine entrants only slots 8 and 9 have an opponent in round 1, as 17 - 9 = 8. Slots 1 to
    // 7 have byes.
    StartLadder(9, 9);
    Play("expect \"... First Round ...\"\nexpect-not \"ENTER\"");
    game.Expect("Preparing Round...");
    // These are Rival1 to Rival7. Rival8, the player's opponent, gets no win, so seven of the
    // eight races are done and the round must not move on.
    for (int bye = 0; bye < 7; ++bye) Win(rivals[bye], 1);
    game.Expect("ENTER", 16);
    game.Wait(3 * Poll);
    EXPECT_EQ(Memory::leftTournamentRoundNumber, 1);

    // Read before the round changes, so that the rivals below write with an outdated version. Each
    // must be turned away, or the round would be advanced more than once.
    const Backend::GroupObjects read = rivals[0].ReadGroup(rivals[0].Groups().at(0).group);
    Header::WonTournamentRound("Bracket Race", 1, "Advanced: Won Round");
    WaitForRound(2);
    for (BackendPlayer& rival : rivals)
        EXPECT_THAT(rival.WriteGroup(read, "status", {{"rd", 2}, {"rt", 1}}),
                    Server::FailsWith(Backend::ErrorCode::VersionMoved));
    EXPECT_THAT(Reasons("incrementing_round", "reason"),
                ElementsAre("Starting Left Tournament", "Completed max races"));
    // The winner of 9 against 8 goes on in the lower slot, 8.
    EXPECT_THAT(Memory::leftRoundPosition, ElementsAre(9, 8));
    game.Expect("... Second Round ...");
    game.Wait(3 * Poll);
    EXPECT_EQ(rivals[0].ReadGroup(read.group).objects["status"]["rd"], 2);

    Play("tap \"BlueHome\"\ntap \"GarageIcon\"");
    EXPECT_EQ(Memory::GameSubScreen, "");
    // The badge flashes between two colours; the one that can be tapped now is the one that
    // `buttonToUse` does not hold.
    game.Tap("BracketTournamentRound2" + std::string(Header::buttonToUse == "-G" ? "-Y" : "-G"));
    EXPECT_EQ(Memory::GameScreen, "Profile");
    EXPECT_EQ(Memory::GameSubScreen, "Bracket Race");
    game.Expect("... Second Round ...");
}

TEST_F(OfficialSeries, AThirdQualifierTakesTwoByesWinsHisSemiFinalAndIsPaidForTheFinalThatHeLost) {
    const int cash = StoredBalances().cash;
    // Slot 3 would meet 14 in round 1 and 6 in round 2, both empty, and then 2 in the semi-final.
    // The win moves him to slot 2, opposite Rival1 in the final.
    StartLadder(4, 3);
    for (int round = 1; round <= 2; ++round) {
        for (BackendPlayer& rival : rivals) Win(rival, round);
        WaitForRound(round + 1);
    }
    game.Expect("Semi");
    Win(rivals[0], 3);
    Header::WonTournamentRound("Bracket Race", 3, "Advanced: Won Round");
    WaitForRound(4);
    EXPECT_THAT(Memory::leftRoundPosition, ElementsAre(3, 3, 3, 2));
    EXPECT_EQ(Memory::leftRoundPlacements.at(3).at(1), "Rival1");

    // The rival's win alone decides the final: the player's game finds it on the ladder, marks him
    // as eliminated and then claims the second prize.
    Win(rivals[0], 4);
    WaitForRound(5);
    game.Wait(4 * Poll);
    EXPECT_EQ(StoredBalances().cash, cash + 500);
    EXPECT_THAT(Reasons("tournament_stat_update", "Reason"),
                ElementsAre("Advanced: Bye round", "Advanced: Won Round", "Eliminated: Opponent already won"));
    // Round 1 ends because all four players are done, though it has room for eight races. From
    // round 2 on, the wins reach the maximum of 4, 2 and 1, and the repeated reason is merged.
    EXPECT_THAT(Reasons("incrementing_round", "reason"),
                ElementsAre("Starting Left Tournament", "Completed players races", "Completed max races"));
}

TEST_F(OfficialSeries, AChampionByByeIsPaidOnceEvenIfTheFirstClaimFails) {
    const int gold = StoredBalances().gold;
    // A lone entrant has a bye in every round; round 5 means that the final is over.
    StartLadder(1, 1);
    WaitForRound(5);
    // The first claim fails, so the gold expected below can only come from a repeated one.
    Refuse("LeftPaid");
    game.Expect("Completed");
    game.Wait(4 * Poll);
    EXPECT_EQ(StoredBalances().gold, gold + 25);

    // Clearing the local flag makes the game forget the payment. The balance must still stay the
    // same, so paying once cannot depend on this flag alone.
    Memory::leftTournamentPaid = false;  // as after a restart
    game.Wait(4 * Poll);
    EXPECT_EQ(StoredBalances().gold, gold + 25);
    BackendPlayer onlooker(OwnServer().Connect(), "Onlooker");
    EXPECT_THAT(onlooker.Board("BracketPoints"), ElementsAre("Ace=500"));
}

TEST_F(OfficialSeries, AFinalistWhoNeverEntersLosesOnTheClockAndIsPaidOnce) {
    const int cash = StoredBalances().cash;
    StartLadder(2, 2);
    ReachTheFinal();
    // Slot 2 waits out the first 15 s of the 180 s final, so that slot 1 makes the room.
    game.Expect("Preparing Round...");
    EXPECT_FALSE(game.FindButton("ENTER"));
    game.WaitFor(
        "no ENTER", [&] { return game.FindButton("ENTER") != nullptr; }, Minutes);
    // 180 seconds less the 15 that slot 2 has to wait.
    EXPECT_NEAR(SecondsLeftInRound(Memory::leftSeries), 165, 0.5);
    game.WaitFor(
        "still preparing", [&] { return !game.Shows("Preparing Round..."); }, 1);

    // From the garage, the flashing badge leads back to the round.
    Play("tap \"Home\"\ntap \"Garage\"");
    EXPECT_EQ(Memory::GameScreen, "GarageMyCar");
    // Both colours must turn up in turn. The tap below uses the second because that is the one
    // just seen.
    for (const std::string badge : {"BracketTournamentRound4-G", "BracketTournamentRound4-Y"})
        game.WaitFor(
            badge, [&] { return game.FindButton(badge) != nullptr; }, Poll);
    game.Tap("BracketTournamentRound4-Y");
    EXPECT_EQ(Memory::GameScreen, "Profile");
    EXPECT_EQ(Memory::GameSubScreen, "Bracket Race");
    game.Expect("ENTER");
    // Four minutes cover what is left of the 180 second round and the time allowed for late
    // results.
    game.Expect("eliminated!", 4 * Minutes);
    WaitForRound(5);
    EXPECT_EQ(Reasons("tournament_stat_update", "Reason").back(), "Eliminated: Did Not Start");
    game.Wait(4 * Poll);
    EXPECT_EQ(StoredBalances().cash, cash + 500);
    EXPECT_THAT(rivals[0].Board("BracketPoints"), ElementsAre("Ace=400"));
}

TEST_F(OfficialSeries, AFinalistWhoseRivalStaysAwayRunsAloneAndWins) {
    const int gold = StoredBalances().gold;
    StartLadder(2, 1);
    ReachTheFinal();
    // Slot 1 makes the room and may enter at once, unlike slot 2 in the test before.
    EXPECT_FALSE(game.Shows("Preparing Round..."));
    game.Tap("ENTER");
    EXPECT_EQ(Memory::RoundEntered, 4);
    game.WaitFor(
        "no room", [] { return Rooms().CurrentRoom() != nullptr; }, Minutes);
    // The room name is built from the round, the slot of its host and the page, so both finalists
    // can arrive at the same name.
    EXPECT_EQ(Rooms().CurrentRoom()->name, "Round4P1Bracket Race");
    // With no opponent in the room the car is held at first; the run can begin only after it is
    // released.
    game.WaitFor(
        "no release", [] { return !Memory::LockedCar; }, 3 * Minutes);
    game.SetFps(60);
    Play("pass\nleave\ntap \"NextChangeIcon\"");
    game.SetFps(10);
    WaitForRound(5);
    game.Wait(4 * Poll);
    EXPECT_EQ(StoredBalances().gold, gold + 25);
    EXPECT_THAT(rivals[0].Board("BracketPoints"), ElementsAre("Ace=500"));
}

TEST_F(OfficialSeries, AWinThatTheLadderHasNotShownYetCountsForThePrize) {
    const int cash = StoredBalances().cash;
    // Slot 8 meets slot 9, so this win is a real one and not a bye.
    StartLadder(9, 8);
    Header::WonTournamentRound("Bracket Race", 1, "Advanced: Won Round");
    // The page is left straight after the win and the round is moved on from outside, so the prize
    // has to come from the win in the entry and not from the drawn ladder.
    MenuDriver::UpdateGameSubScreen("");
    rivals[0].WriteGroup(rivals[0].ReadGroup(rivals[0].Groups().at(0).group), "status", {{"rd", 2}, {"rt", 500}});
    Header::EliminateFromTournament("Bracket Race", "Eliminated: Did Not Start");
    game.Wait(4 * Poll);
    EXPECT_EQ(StoredBalances().cash, cash + 100);
}

// In a status, `rd` is the round, `rt` its end and `w` the round that a warning was given for. The
// three calls build on each other, since the series keeps its state between them.
TEST_F(OfficialSeries, OnlyTheCurrentRoundsWarningMovesTheClock) {
    const auto secondsLeftAfter = [](const Json& status) {
        Memory::UpdateOfficialTournamentState(TournamentSeries::left, status, {}, true);
        Memory::UpdateGeneralTournamentStatuses();
        return SecondsLeftInRound(Memory::leftSeries);
    };
    EXPECT_NEAR(secondsLeftAfter({{"rd", 3}, {"rt", 1000}, {"w", 2}}), 180, 1);
    // A round that cannot be read changes nothing: neither the end of 5 nor the matching warning
    // is taken, and the 180 seconds stay.
    EXPECT_NEAR(secondsLeftAfter({{"rd", "soon"}, {"rt", 5}, {"w", 3}}), 180, 1);
    // Numbers may come as text. The warning is now for round 3 itself and cuts the time to 90
    // seconds.
    EXPECT_NEAR(secondsLeftAfter({{"rd", "3"}, {"rt", "1000"}, {"w", "3"}}), 90, 1);
}

}  // namespace
}  // namespace kestrune
