/*
 * Checks how opponents are set up from their stored runs and how a finished race is added to them.
 * A setup reads the record for the mode and name in Memory and fills in the opponent's build, dial
 * and light delay; EndRace then stores the new run through Preferences, where the tests read it
 * back as JSON. A record holds three runs with the newest last, and the setup has to come before
 * EndRace.
 */
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "platform/base/Json.h"
#include "platform/device/Preferences.h"
#include "race/scene/ComputerOpponent.h"
#include "race/scene/OpponentRecords.h"
#include "race/scene/RacingInGame.h"

namespace kestrune {
namespace {

// Throws when the stored text cannot be parsed, which fails the test at that point.
Json Stored(const char* key) { return ParseJson(Preferences::GetString(key)).value(); }

// The opponent's results are those of the right lane. A time of 0 stands for a run that was not
// finished.
void EndRace(float reaction, float time) {
    Memory::ReactionRight = reaction;
    Memory::ETRight = time;
    ComputerOpponent::SaveAIInformation();
}

class Opponents : public testing::Test {
    void SetUp() override {
        Memory::isSpectating = false;
        Memory::GameSubScreen = "Computer";
        Memory::Difficulty = 2;
    }
};

TEST_F(Opponents, AverageTheirRunsWithHalvesToEven) {
    EXPECT_EQ(RoundToTwoDecimalPlaces(GetAverageOf({7.10f, 7.20f})), 7.15f);
    // A missing run is left out of the average, not counted as 0. The tie at 7.125 goes to the
    // even digit, 7.12.
    EXPECT_EQ(RoundToTwoDecimalPlaces(GetAverageOf({std::nullopt, 7.125f})), 7.12f);
}

TEST_F(Opponents, LearnFromFinishedRunsOnly) {
    ComputerOpponent::SetUpForComputerRace();
    EXPECT_EQ(Build::Body.Read(Memory::CompetitorVehicleID), 1);
    EXPECT_EQ(Memory::CompetitorDial, 7.15f);
    EndRace(0.05f, 0);
    EXPECT_EQ(ToText(Stored("ComputerPlayers")[0]["ElapsedTimes"]), "[7.15,null,null]");

    ComputerOpponent::SetUpForComputerRace();
    // The runs move up one place: the default 7.15 drops out of the front and 7.3 enters at the
    // end.
    EndRace(0.05f, 7.3f);
    EXPECT_EQ(ToText(Stored("ComputerPlayers")[0]),
              R"({"ElapsedTimes":[null,null,7.3],"ReactionTime":[null,null,0.05],"LightAdjust":0.01})");
}

TEST_F(Opponents, LeaveLateByTheHandicapUnderCrossTalk) {
    Memory::CrossTalk = true;
    Memory::DialIn = 11.15f;
    ComputerOpponent::SetUpForComputerRace();
    // The dials differ by 11.15 - 7.15 = 4, and the opponent's own 0.01 comes on top.
    EXPECT_NEAR(Memory::ComputerLightAdjust, 4.01f, 1e-4);
}

TEST_F(Opponents, FallBackToDefaultsForDamagedRecords) {
    for (const char* text : {"not json", "null", "[null]", "[{}]", R"([{"ElapsedTimes":[null],"ReactionTime":"x"}])"}) {
        Preferences::SetString("ComputerPlayers", text);
        ComputerOpponent::SetUpForComputerRace();
        EXPECT_EQ(Memory::CompetitorDial, 7.15f) << text;
        EXPECT_EQ(Memory::ComputerLightAdjust, 0.01f) << text;
        // The setup also stores a full list again, so the damaged text does not outlast it.
        EXPECT_EQ(Stored("ComputerPlayers").size(), 35u) << text;
    }
}

TEST_F(Opponents, KeepStreetAndTrackRunsApartInACareer) {
    Memory::GameSubScreen = "StreetTournament";
    Memory::CompetitorName = CareerOpponentNames[9];
    ComputerOpponent::SetUpForCareerRound();
    // The dial is drawn up to 0.1 around 7.91; the extra 0.0001 is for rounding.
    EXPECT_NEAR(Memory::CompetitorDial, 7.91f, 0.1001f);
    EndRace(0.1f, 8);
    const Json record = Stored("CareerPlayers")[9];
    EXPECT_EQ(ToText(record["ElapsedTimesOnStreet"]), "[null,null,8.0]");
    EXPECT_EQ(ToText(record["ElapsedTimesOnTrack"]), "[7.91,null,null]");
}

// The spread of round 3 is left out of that round's record only: the final draws none, and records what was raced.
TEST_F(Opponents, LeaveOutOfAProRoundsRecordOnlyTheSpreadDrawnForIt) {
    Memory::GameSubScreen = "ProTournament";
    Memory::CompetitorName = CareerOpponentNames[9];
    const auto round = [](int number) {
        Memory::RoundNumber = number;
        ComputerOpponent::SetUpForCareerRound();
        EndRace(0.1f, 8);
        // The last of the three places holds the run that was just stored.
        return As<float>(Stored("CareerPlayers")[9]["ReactionTimeOnTrack"][2]).value_or(0);
    };
    EXPECT_NE(round(3), 0.1f);
    EXPECT_EQ(round(4), 0.1f);
}

TEST_F(Opponents, RaceHeadsUpWithoutDialsAndAnyUnknownNameIsTheLast) {
    Memory::GameSubScreen = "QuickTournament";
    Memory::CompetitorName = "Nobody";
    // Dials set beforehand, which the setup has to clear in both lanes.
    Memory::Dial = {10, 9};
    ComputerOpponent::SetUpForCareerRound();
    EXPECT_EQ(Build::Body.Read(Memory::CompetitorVehicleID), 32);
    EXPECT_EQ(Memory::Dial, PerLane<float>{});
    EXPECT_NEAR(RacingInGame::ShiftRPM[0], 6000, 1000);
    EndRace(0.25f, 7);
    EXPECT_EQ(ToText(Stored("HeadsUpCareerPlayers")[24]["ReactionTimeQuick"]), "[null,null,0.25]");
}

}  // namespace
}  // namespace kestrune
