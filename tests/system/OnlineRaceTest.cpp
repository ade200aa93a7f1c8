// Players in processes of their own find each other in the lobbies of a real server, by taps alone.
#include <gtest/gtest.h>

#include "platform/base/Strings.h"
#include "support/LossyRelay.h"
#include "support/RealServer.h"
#include "system/OnlineSteps.h"

namespace kestrune {
namespace {

using namespace OnlineSteps;

/// The dial-ins and figures on a time slip, a line for each lane.
std::string FiguresOnSlip(Player& player) {
    std::string figures;
    for (const std::string& line : Split(player.Widgets(), '\n')) {
        // A widget's text is on one line with its line breaks escaped, so a backslash and an n
        // mark a text of several lines. The caption with "Dial In" is left out.
        if (Contains(line, "TimeslipTextCenter") && Contains(line, "\\n") && !Contains(line, "Dial In")) {
            // The opening quote is kept, which lets the tests tell a figure at the start of a
            // lane's text, as in "11.50, from one further in.
            figures += line.substr(line.find('"')) + "\n";
        }
    }
    return figures;
}

/// The four digits of the delay box, as the bracket lobby's editor shows them.
std::string DelayBoxDigits(Player& player) {
    std::string digits;
    for (const std::string& line : Split(player.Widgets(), '\n')) {
        // Each digit is a button of its own, and the character after its opening quote is the
        // digit; four of them in widget order give, say, 0100.
        if (line.starts_with("button DelayBoxNumber ")) digits += line.substr(line.find('"') + 1, 1);
    }
    return digits;
}

// Ends by waiting for the editor's title, so that digit steps added after it find the editor open.
const std::string ToDelayBox = OpenLobby("Active_Bracket") + Tap("LeftArrow") + Await("... Delay Box ...");
const std::string BackHome = Tap("RaceUpMenu") + Tap("BlueHome") + Await("WATCH LIVE");

class OnlineRace : public testing::Test {
protected:
    void BothArrive(const std::string& url) {
        ann = Arrive("Ann", url);
        bob = Arrive("Bob", url);
    }

    /// Ann dials 11.50 in the left lane. Bob keeps the car's 10.00.
    void MeetInBracketRace() {
        bob->Begin(OpenLobby("Active_Bracket") + Await("  Ann"));
        // The steps 0, 1 and 5 turn 10.00 into 11.50. Ann must be waiting in her room before Bob
        // enters the first row, or there would be no row to enter.
        ann->Play(OpenLobby("Active_Bracket") + StepDigits({0, 1, 5}) + Await("LEFT") + Tap("LEFT") +
                  Await("Waiting On Competitor..."));
        EnterFirstRow(*bob);
    }

    /// Ann sleeps at the tree, so that no hitch of either process can change the winner.
    void Race(std::string_view bobsLane) {
        ann->Begin("pass 2");
        bob->Play("pass 0.5");
        ann->Finish();
        // Both games get the same short wait after their passes before they are asked for the
        // winner, and both must name the same lane.
        for (Player* racer : {ann.get(), bob.get()}) racer->Begin("wait 3");
        for (Player* racer : {ann.get(), bob.get()}) EXPECT_EQ(racer->Finish()["winner"], bobsLane);
    }

    /// Returns the figures on which their slips agree.
    std::string BothLeave() {
        for (Player* racer : {ann.get(), bob.get()}) racer->Begin("leave\n" + Await("ANALYSIS"));
        const std::string figures = FiguresOnSlip(*ann);
        // The whole text is compared, so a different order of the lanes fails as well as a
        // different figure.
        EXPECT_EQ(FiguresOnSlip(*bob), figures);
        return figures;
    }

    // Declared before the players, so it is destroyed after them and they never outlive it during
    // teardown.
    RealServer server{{"--speed", Speed}};
    // Empty until BothArrive, because a test may first need to put something between them and the
    // server.
    std::unique_ptr<Player> ann, bob;
};

TEST_F(OnlineRace, ABracketRaceIsRunBeforeASpectator) {
    BothArrive(server.Url());
    const auto cyd = Arrive("Cyd", server.Url());
    cyd->Begin(OpenLobby("Active_Bracket"));
    MeetInBracketRace();
    ann->Play(Await("Vs Bob"));

    // The full room is seen first, so its absence after "Open Only" comes from the filter and not
    // from a list that has yet to load.
    cyd->Play(Await("Ann [FULL]") + Tap("Open Only") + "expect-not \"Ann\"\n" + Tap("RaceUpMenu") + Tap("BlueHome") +
              Tap("WATCH LIVE") + Tap("Bracket Racing") + Await("Ann"));
    EnterFirstRow(*cyd);
    cyd->Play(Await("Ann") + Await("Bob") + Tap("Finish Line") + Tap("Follow Left Lane") + Tap("Show/Hide") +
              "expect-not \"Ann\"\n" + Tap("Show/Hide"));
    Race("Right");
    cyd->Play(Await("11.50") + Await("10.00") + Tap("Back") + Await("Click Race to Spectate"));

    const std::string figures = BothLeave();
    // Ann's left lane comes first on the slip, and the line break before 10.00 ties that figure to
    // the start of Bob's line.
    EXPECT_TRUE(figures.starts_with("\"11.50") && Contains(figures, "\n\"10.00")) << figures;
}

TEST_F(OnlineRace, BothSlipsAgreeOverABadLine) {
    const LossyRelay relay(server.Port());
    // The players are given the relay's port in place of the server's; the rest is the plain
    // bracket race.
    BothArrive(fmt::format("http://127.0.0.1:{}", relay.Port()));
    MeetInBracketRace();
    Race("Right");
    EXPECT_TRUE(BothLeave().starts_with("\"11.50"));
}

TEST_F(OnlineRace, AGrudgeRaceIsLockedByItsPinAndPaysBothStakes) {
    BothArrive(server.Url());
    const auto cyd = Arrive("Cyd", server.Url());
    // The first four steps are zero and leave the round money as it is; the last four set the PIN,
    // which comes after it.
    const std::string setPin = StepDigits({0, 0, 0, 0, 2, 3, 4, 5});
    bob->Begin(OpenLobby("GrudgeRaceIcon") + ScrollSettings(4) + Await("[PIN Needed] Ann") +
               Await(" No Prep 5 Thousand") + setPin + Await("[PIN OK] Ann"));
    // Ann's money starts at 0001 hundreds: five steps make the third digit 5 and nine take the
    // last from 1 round to 0, giving 0050 hundreds, or 5000. Her cash is noted while she still
    // waits for a competitor, before the stake is taken.
    const int cash = ann->Play(OpenLobby("GrudgeRaceIcon") + "tap \"8.50 Index\" 2\n" + ScrollSettings(3) +
                               Tap("No Prep") + ScrollSettings(1) + StepDigits({0, 0, 5, 9}) + setPin + Await("RIGHT") +
                               Tap("RIGHT") + Await("Waiting On Competitor..."))["cash"];
    EnterFirstRow(*bob);
    ann->Play(Await("Vs Bob"));

    // The PIN stays out of the spectator's row.
    cyd->Play(Tap("WATCH LIVE") + Tap("Grudge Racing") + Await("Ann") + "expect-not \"1234\"\n");
    EnterFirstRow(*cyd);
    cyd->Play(Await("Ann") + Await("Bob"));
    Race("Left");
    cyd->Play(Tap("Back") + Await("Click Race to Spectate"));
    // Checked before either leaves for the slip: both are down their 5000, the winner too. Bob is
    // measured against Ann's figure, as both start with the same cash.
    for (Player* racer : {ann.get(), bob.get()}) EXPECT_EQ(racer->Play("")["cash"], cash - 5000);
    EXPECT_TRUE(BothLeave().starts_with("\"8.50"));
    // The winner's slip ends with both stakes, 2 x 5000.
    EXPECT_TRUE(Contains(bob->Widgets(), "\\n$10000\""));
}

TEST_F(OnlineRace, AnIndexRaceDialsBothLanesAndGivesTheDelayBoxesBack) {
    BothArrive(server.Url());
    // The two boxes are set differently, 0100 and 0020, so that a reset or a mix-up between the
    // players would show at the end.
    ann->Begin(ToDelayBox + StepDigits({0, 1}) + BackHome);
    bob->Play(ToDelayBox + StepDigits({0, 0, 2}) + BackHome);
    ann->Finish();
    bob->Begin(OpenLobby("IndexRaceLabel") + Await("  Ann"));
    ann->Play(OpenLobby("IndexRaceLabel") + Tap("LEFT") + Await("Waiting On Competitor..."));
    EnterFirstRow(*bob);
    Race("Right");

    const std::string figures = BothLeave();
    // Neither player dialed anything, yet both lanes must show 8.50 instead of the car's 10.00.
    EXPECT_TRUE(figures.starts_with("\"8.50") && Contains(figures, "\n\"8.50")) << figures;
    for (Player* racer : {ann.get(), bob.get()}) racer->Play(Tap("HomeMainNewBlue") + ToDelayBox);
    EXPECT_EQ(DelayBoxDigits(*ann), "0100");
    EXPECT_EQ(DelayBoxDigits(*bob), "0020");
}

TEST_F(OnlineRace, TheGameOutlivesItsServer) {
    BothArrive(server.Url());
    MeetInBracketRace();
    ann->Play(Await("Vs Bob"));
    // Stopped while both are in the race room, so each game has to find its own way out to the
    // slip.
    server.Stop();

    const std::string backHome = Await("ANALYSIS") + Tap("HomeMainNewBlue");
    bob->Begin(backHome + OpenLobby("Active_Bracket") + Await("Check Network Connection!"));
    const Json alone = ann->Play(backHome + Tap("RaceIconMainNew") + Tap("Single Player") + "tap-at 0.73 0.6\n" +
                                 Tap("StartButton") + Await("Throttle"));
    EXPECT_EQ(alone["scene"], Strip);
    ann->Play("leave\n" + backHome + OpenLobby("Active_Bracket"));

    // Bob must have seen the network warning before the server is back, or it could be gone before
    // he looks.
    bob->Finish();
    server.Start();
    // Bob never left the lobby, so the lane buttons have to come back there without his opening it
    // again. Ann then finds his room from the lobby she opened while the server was down.
    bob->Play(Await("LEFT") + Tap("LEFT") + Await("Waiting On Competitor..."));
    ann->Play(Await("  Bob"));
}

}  // namespace
}  // namespace kestrune
