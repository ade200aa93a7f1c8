#include <gtest/gtest.h>

#include "core/Memory.h"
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

    Memory::RoundNumber = 4;
    TimingSystem::money = {};
    EXPECT_EQ(round(Left), 200 + 200 + 1000);
    EXPECT_EQ(Memory::TournamentWins, 1);
    game.Tap("NextChangeIcon");
    game.Expect("You Win!!!");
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
    EXPECT_EQ(race(500, Right), -500);
    EXPECT_EQ(race(500, None), 0);
    EXPECT_EQ(race(1000000, None), 0) << "a stake that was refused is not refunded";
}

TEST_F(RaceEnd, PaysATournamentPlaceBesideTheRoundMoneyAndOnlyOnce) {
    Enter({.mode = "Bracket Race"});
    Memory::RoundEntered = 4;
    EXPECT_EQ(Exit(Right, PastTheFinish), 500 + CleanPassMoney);
    EXPECT_EQ(Memory::BracketPoints, 400);

    Memory::leftTournamentPaid = true;
    Dashboard::RacePayout("Bracket Race", 4);
    EXPECT_EQ(Gain(), 500 + CleanPassMoney);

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

TEST_F(RaceEnd, PaysACustomShareWithoutAFullPass) {
    Enter({.mode = "Custom Race"});
    Memory::RoundEntered = 3;
    Memory::customTournamentData.emplace().objects = {{"status", {{"gold", false}, {"fee", "1000"}}},
                                                      {"players", std::vector<std::string>(16)}};
    EXPECT_EQ(Dashboard::CalculateCustomCashWinnings(5), 8000);
    EXPECT_EQ(Dashboard::CalculateCustomGoldWinnings(5), 0);
    EXPECT_EQ(Exit(Right, AtTheLine), 800);
    EXPECT_TRUE(game.Shows("Total $800"));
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
