// Players in processes of their own find each other in the lobbies of a real server, by taps alone.
#include <gtest/gtest.h>

#include "platform/base/Strings.h"
#include "support/LossyRelay.h"
#include "support/Player.h"
#include "support/RealServer.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

constexpr char Speed[] = "3";
constexpr char Strip[] = "_Track_v2";

std::string Await(std::string_view text) { return fmt::format("expect \"{}\" 600\n", text); }
std::string Tap(std::string_view button) { return fmt::format("tap \"{}\"\n", button); }

/// Presses each of a page's digit buttons so many times.
std::string StepDigits(std::initializer_list<int> presses) {
    std::string script;
    for (int digit = 1; int times : presses) {
        while (times-- > 0) script += fmt::format("tap \"DelayBoxNumber\" {}\n", digit);
        ++digit;
    }
    return script;
}

/// Each stroke moves the grudge host's panel by a good quarter of the screen.
std::string ScrollSettings(int strokes) {
    return Join(std::vector<std::string>(strokes, "drag 0.1 0.6 0.1 0.3\nwait 3\n"), "");
}

/// From the home screen. `cell` is the mode's in the bottom bar.
std::string OpenLobby(std::string_view cell) {
    return Tap("RaceIconMainNew") + Tap("Multi Player") + Tap(cell) + "tap-at 0.73 0.6\n" + Await("Join A Race");
}

/// The dial-ins and figures on a time slip, a line for each lane.
std::string FiguresOnSlip(Player& player) {
    std::string figures;
    for (const std::string& line : Split(player.Widgets(), '\n')) {
        if (Contains(line, "TimeslipTextCenter") && Contains(line, "\\n") && !Contains(line, "Dial In")) {
            figures += line.substr(line.find('"')) + "\n";
        }
    }
    return figures;
}

class OnlineRace : public testing::Test {
protected:
    static std::unique_ptr<Player> Arrive(const std::string& name, const std::string& url) {
        auto player = std::make_unique<Player>(std::vector<std::string>{"--server", url, "--speed", Speed});
        player->Begin(Scripts::CreateAccount(name));
        return player;
    }

    void BothArrive(const std::string& url) {
        ann = Arrive("Ann", url);
        bob = Arrive("Bob", url);
    }

    /// A room is listed before it can be entered, so the player taps its row until that works.
    static void EnterFirstRow(Player& player) {
        for (int tries = 0; player.Play("tap-at 0.4 0.22\nwait 1")["scene"] != Strip; ++tries) {
            if (tries == 600) throw std::runtime_error("no way into the room\n" + player.Widgets());
        }
    }

    /// Ann dials 11.50 in the left lane. Bob keeps the car's 10.00.
    void MeetInBracketRace() {
        bob->Begin(OpenLobby("Active_Bracket") + Await("  Ann"));
        ann->Play(OpenLobby("Active_Bracket") + StepDigits({0, 1, 5}) + Await("LEFT") + Tap("LEFT") +
                  Await("Waiting On Competitor..."));
        EnterFirstRow(*bob);
    }

    /// Ann sleeps at the tree, so that no hitch of either process can change the winner.
    void Race(std::string_view bobsLane) {
        ann->Begin("pass 2");
        bob->Play("pass 0.5");
        ann->Finish();
        for (Player* racer : {ann.get(), bob.get()}) racer->Begin("wait 3");
        for (Player* racer : {ann.get(), bob.get()}) EXPECT_EQ(racer->Finish()["winner"], bobsLane);
    }

    /// Returns the figures on which their slips agree.
    std::string BothLeave() {
        for (Player* racer : {ann.get(), bob.get()}) racer->Begin("leave\n" + Await("ANALYSIS"));
        const std::string figures = FiguresOnSlip(*ann);
        EXPECT_EQ(FiguresOnSlip(*bob), figures);
        return figures;
    }

    RealServer server{{"--speed", Speed}};
    std::unique_ptr<Player> ann, bob;
};

TEST_F(OnlineRace, ABracketRaceIsRunBeforeASpectator) {
    BothArrive(server.Url());
    const auto cyd = Arrive("Cyd", server.Url());
    cyd->Begin(OpenLobby("Active_Bracket"));
    MeetInBracketRace();
    ann->Play(Await("Vs Bob"));

    cyd->Play(Await("Ann [FULL]") + Tap("Open Only") + "expect-not \"Ann\"\n" + Tap("RaceUpMenu") + Tap("BlueHome") +
              Tap("WATCH LIVE") + Tap("Bracket Racing") + Await("Ann"));
    EnterFirstRow(*cyd);
    cyd->Play(Await("Ann") + Await("Bob") + Tap("Finish Line") + Tap("Follow Left Lane") + Tap("Show/Hide") +
              "expect-not \"Ann\"\n" + Tap("Show/Hide"));
    Race("Right");
    cyd->Play(Await("11.50") + Await("10.00") + Tap("Back") + Await("Click Race to Spectate"));

    const std::string figures = BothLeave();
    EXPECT_TRUE(figures.starts_with("\"11.50") && Contains(figures, "\n\"10.00")) << figures;
}

TEST_F(OnlineRace, BothSlipsAgreeOverABadLine) {
    const LossyRelay relay(server.Port());
    BothArrive(fmt::format("http://127.0.0.1:{}", relay.Port()));
    MeetInBracketRace();
    Race("Right");
    EXPECT_TRUE(BothLeave().starts_with("\"11.50"));
}

TEST_F(OnlineRace, AGrudgeRaceIsLockedByItsPinAndPaysBothStakes) {
    BothArrive(server.Url());
    const std::string setPin = StepDigits({0, 0, 0, 0, 2, 3, 4, 5});
    bob->Begin(OpenLobby("GrudgeRaceIcon") + ScrollSettings(4) + Await("[PIN Needed] Ann") +
               Await(" No Prep 5 Thousand") + setPin + Await("[PIN OK] Ann"));
    const int cash = ann->Play(OpenLobby("GrudgeRaceIcon") + "tap \"8.50 Index\" 2\n" + ScrollSettings(3) +
                               Tap("No Prep") + ScrollSettings(1) + StepDigits({0, 0, 5, 9}) + setPin + Await("RIGHT") +
                               Tap("RIGHT") + Await("Waiting On Competitor..."))["cash"];
    EnterFirstRow(*bob);
    Race("Left");
    for (Player* racer : {ann.get(), bob.get()}) EXPECT_EQ(racer->Play("")["cash"], cash - 5000);
    EXPECT_TRUE(BothLeave().starts_with("\"8.50"));
    EXPECT_TRUE(Contains(bob->Widgets(), "\\n$10000\""));
}

TEST_F(OnlineRace, TheGameOutlivesItsServer) {
    BothArrive(server.Url());
    MeetInBracketRace();
    ann->Play(Await("Vs Bob"));
    server.Stop();

    const std::string backHome = Await("ANALYSIS") + Tap("HomeMainNewBlue");
    bob->Begin(backHome + OpenLobby("Active_Bracket") + Await("Check Network Connection!"));
    const Json alone = ann->Play(backHome + Tap("RaceIconMainNew") + Tap("Single Player") + "tap-at 0.73 0.6\n" +
                                 Tap("StartButton") + Await("Throttle"));
    EXPECT_EQ(alone["scene"], Strip);
    ann->Play("leave\n" + backHome + OpenLobby("Active_Bracket"));

    bob->Finish();
    server.Start();
    bob->Play(Await("LEFT") + Tap("LEFT") + Await("Waiting On Competitor..."));
    ann->Play(Await("  Bob"));
}

}  // namespace
}  // namespace kestrune
