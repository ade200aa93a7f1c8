#include <gtest/gtest.h>

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "driver/RaceEntry.h"
#include "header/Header.h"
#include "platform/base/Json.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "race/scene/Dashboard.h"
#include "race/timing/TimingSystem.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using enum Lane;

constexpr float AtTheLine = -20, PastTheFinish = 700;
/// Courtesy, full pass and safe stop.
constexpr int CleanPassMoney = 300;

class RaceEnd : public GameTest {
protected:
    void SetUp() override { PlayAsGuest(); }

    void Enter(const RaceEntry& entry) {
        EnterRace(game, entry);
        cash_ = Memory::ModCash;
    }

    /// Presses back, twice, with the car standing at `z`. Returns the cash gained since entering.
    int Exit(Lane winner, float z) {
        Memory::vehicle[0]->Owner().SetPosition({-4.5f, 0.5f, z});
        Memory::Winner = winner;
        Dashboard::ExitRace();
        Dashboard::ExitRace();
        return Gain();
    }

    int Gain() {
        game.WaitFor("no menu scene", [] { return Scenes::Current() == "_Garage"; });
        game.Wait(0.1);
        return Memory::ModCash - cash_;
    }

    /// The total of the slip on screen, which the other slip must tell alike (the detailed one without the car's
    /// parts).
    int SlipTotal() {
        Memory::VehicleBreakdownTimeTicket = false;
        const auto shown = [this] {
            game.Frame();
            for (const Widget* widget : game.VisibleWidgets()) {
                if (widget->text.starts_with("Total $")) return std::stoi(widget->text.substr(7));
            }
            ADD_FAILURE() << "no total on " << game.DescribeWidgets();
            return -1;
        };
        const std::string slip = MenuDriver::GetActiveSubScreen();
        const int total = shown();
        MenuDriver::ActivateSub(slip == "TimeTicket" ? "TimeTicketBasicGameScreen" : "TimeTicket");
        EXPECT_EQ(shown(), total) << "the other slip of " << slip;
        MenuDriver::ActivateSub(slip);
        return total;
    }

private:
    int cash_ = 0;
};

TEST_F(RaceEnd, PaysAWinOnceAndOnlyAfterAFullPass) {
    Memory::Difficulty = 2;
    Enter({.mode = "Computer"});
    EXPECT_EQ(Exit(Left, PastTheFinish), CleanPassMoney + 100 + 1000);
    EXPECT_EQ(Memory::TotalWins, 1);
    EXPECT_TRUE(game.Shows("Total $1400"));

    Memory::RoundNumber = 5;  // as a won career leaves it
    Enter({});
    EXPECT_EQ(Exit(Left, AtTheLine), 0);
    EXPECT_EQ(Memory::TournamentWins, 0);

    Enter({.track = Location::freeRoam});
    EXPECT_EQ(Exit(None, PastTheFinish), 0) << "the city has no strip to pass";
    EXPECT_EQ(Memory::TotalWins, 2);
}

TEST_F(RaceEnd, PaysACareerWhenItIsLostOrWon) {
    const auto round = [this](Lane winner) {
        Enter({.mode = "ProTournament"});
        return Exit(winner, PastTheFinish);
    };
    Header::ClassIndex = 1;
    EXPECT_EQ(round(Left), 0);
    EXPECT_TRUE(game.Shows("Payout At End Of Tournament"));
    game.Tap("NextChangeIcon");
    game.Expect("2nd Round $150 Dollars to Win!");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Enter({.mode = "ProTournament"});
        EXPECT_EQ(Exit(None, AtTheLine), 0);
        game.Tap("NextChangeIcon");
        game.Expect("2nd Round $150 Dollars to Win!");
    }
    EXPECT_EQ(round(Right), CleanPassMoney + 200 + 100 + 75) << "races left undecided add nothing";
    EXPECT_EQ(SlipTotal(), CleanPassMoney + 200 + 100 + 75);

    Memory::RoundNumber = 4;
    TimingSystem::money = {};
    EXPECT_EQ(round(Left), 200 + 200 + 1000);
    EXPECT_EQ(SlipTotal(), 200 + 200 + 1000);
    EXPECT_EQ(Memory::TournamentWins, 1);
    game.Tap("NextChangeIcon");
    game.Expect("You Win!!!");
}

// A career is paid when it is lost, whatever the pass: a car fouled at the line of the street scene has still earned
// its courtesy and its safe stop, and the slip says so.
TEST_F(RaceEnd, ShowsWhatACareerLostInItsFirstRoundPays) {
    Header::ClassIndex = 1;
    Enter({.mode = "StreetTournament", .track = Location::street});
    EXPECT_EQ(Exit(Right, AtTheLine), 200);
    EXPECT_EQ(SlipTotal(), 200);
}

TEST_F(RaceEnd, SettlesWagers) {
    const auto race = [this](int wager, Lane winner) {
        Enter({.mode = "BigWheelRacing"});
        Memory::grudgeMoney = wager;
        Dashboard::SubtractGrudgeMoney();
        Dashboard::SubtractGrudgeMoney();
        Dashboard::PlayerPaidWager();
        return Exit(winner, AtTheLine);
    };
    EXPECT_EQ(race(500, Left), 500);
    EXPECT_EQ(SlipTotal(), 500) << "the pot less the own stake";
    EXPECT_EQ(race(500, Right), -500);
    EXPECT_EQ(race(500, None), 0);
    EXPECT_EQ(race(1000000, None), 0) << "a stake that was refused is not refunded";
    EXPECT_EQ(race(1000000, Left), 1000000) << "nor is it in the pot: the winner gets the other's stake alone";
    EXPECT_EQ(SlipTotal(), 1000000);
}

/// A place in a tournament, and what the player gains by it. The player races in the left lane.
struct Place {
    const char* mode;
    int round;
    Lane winner;
    float z;
    int cash, gold;
};

/// A place's cash is the race scene's one cash credit: the run's round money is paid only beside a place that pays no
/// cash, and, as always, only after a full pass.
TEST_F(RaceEnd, PaysATournamentPlaceOrElseTheRoundMoney) {
    constexpr int WonPass = CleanPassMoney + 100;  // with the streak of one win
    const Place places[] = {
        {"Bracket Race", 1, Right, PastTheFinish, CleanPassMoney, 0},
        {"Bracket Race", 1, Right, AtTheLine, 0, 0},
        {"Bracket Race", 2, Right, PastTheFinish, 100, 0},
        {"Bracket Race", 3, Right, AtTheLine, 200, 0},
        {"Bracket Race", 4, Right, PastTheFinish, 500, 0},
        {"Bracket Race", 2, Left, PastTheFinish, WonPass, 0},
        {"Bracket Race", 4, Left, PastTheFinish, WonPass, 25},
        {"OPM Race", 4, Right, PastTheFinish, CleanPassMoney, 50},
        {"OPM Race", 3, Right, PastTheFinish, 1000, 0},
    };
    for (const Place& place : places) {
        Memory::leftTournamentPaid = Memory::rightTournamentPaid = false;
        Memory::WinStreak = 0;
        const int gold = Memory::GetGold();
        Enter({.mode = place.mode});
        Memory::RoundEntered = place.round;
        EXPECT_EQ(Exit(place.winner, place.z), place.cash) << place.mode << " " << place.round;
        EXPECT_EQ(SlipTotal(), place.cash) << place.mode << " " << place.round;
        game.WaitFor("the gold", [&] { return Memory::GetGold() == gold + place.gold; });
    }
}

TEST_F(RaceEnd, PaysAnOfficialPlaceOnlyOnce) {
    Enter({.mode = "Bracket Race"});
    Memory::RoundEntered = 4;
    EXPECT_EQ(Exit(Right, PastTheFinish), 500);
    EXPECT_EQ(Memory::BracketPoints, 400);

    Memory::leftTournamentPaid = true;
    Dashboard::RacePayout("Bracket Race", 4);
    EXPECT_EQ(Gain(), 500);

    EXPECT_EQ(Admin().Events("log_runnerup_bracket").size(), 1u);
}

TEST_F(RaceEnd, LeavesASeriesUnpaidWhileItsGoldIsRefused) {
    Enter({.mode = "OPM Race"});
    Memory::RoundEntered = 4;
    const int points = Memory::OPMPoints;
    Memory::BackendServiceNotAvail = true;
    Exit(Right, AtTheLine);
    EXPECT_FALSE(Memory::rightTournamentPaid);
    EXPECT_EQ(Memory::OPMPoints, points);

    Memory::BackendServiceNotAvail = false;
    Dashboard::RacePayout("OPM Race", 4);
    EXPECT_TRUE(Memory::rightTournamentPaid);
    EXPECT_EQ(Memory::OPMPoints, 400);
    game.WaitFor("no gold", [] { return Memory::GetGold() == 50; });
}

// Sixteen players at a fee of 1000: 800 for each semi-final loser, 3200 for the runner-up, 8000 for the champion. The
// champion's share is paid at once and is the race's one cash credit, even when it is 0 in a gold tournament; the
// others' cash shares are the run's round win, paid with its round money after a full pass.
TEST_F(RaceEnd, PaysACustomPlaceByItsShare) {
    constexpr int WonPass = CleanPassMoney + 100;
    const std::tuple<bool, Place> places[] = {
        {false, {"Custom Race", 1, Right, PastTheFinish, CleanPassMoney, 0}},
        {false, {"Custom Race", 2, Right, AtTheLine, 0, 0}},
        {false, {"Custom Race", 3, Right, PastTheFinish, 800 + CleanPassMoney, 0}},
        {false, {"Custom Race", 3, Right, AtTheLine, 0, 0}},
        {false, {"Custom Race", 4, Right, PastTheFinish, 3200 + CleanPassMoney, 0}},
        {false, {"Custom Race", 4, Left, PastTheFinish, 8000, 0}},
        {false, {"Custom Race", 2, Left, PastTheFinish, WonPass, 0}},
        {true, {"Custom Race", 3, Right, PastTheFinish, CleanPassMoney, 800}},
        {true, {"Custom Race", 4, Left, PastTheFinish, 0, 8000}},
    };
    for (const auto& [inGold, place] : places) {
        Memory::customTournamentPaid = false;
        Memory::WinStreak = 0;
        const int gold = Memory::GetGold();
        Enter({.mode = place.mode});
        Memory::RoundEntered = place.round;
        Memory::customTournamentData.emplace().objects = {{"status", {{"gold", inGold}, {"fee", "1000"}}},
                                                          {"players", std::vector<std::string>(16)}};
        EXPECT_EQ(Exit(place.winner, place.z), place.cash) << inGold << " " << place.round << " " << place.z;
        EXPECT_EQ(SlipTotal(), place.cash) << inGold << " " << place.round << " " << place.z;
        game.WaitFor("the gold", [&] { return Memory::GetGold() == gold + place.gold; });
    }
}

TEST_F(RaceEnd, SettlesARunWhoseRoomIsLost) {
    Memory::DelayBox = 0.5f;
    Enter({.tree = TreeType::InstantGreen});
    Memory::vehicle[0]->Owner().SetPosition({-4.5f, 0.5f, PastTheFinish});
    Rooms().Disconnect();
    EXPECT_EQ(Gain(), CleanPassMoney);
    EXPECT_EQ(Memory::DelayBox, 0.5f);
}

}  // namespace
}  // namespace kestrune
