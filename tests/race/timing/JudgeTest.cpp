/*
 * Runs the judges of two-lane and solo races on made-up figures, without a scene. NewRace picks
 * the judge for a mode, then fouls and finishes are reported to it, and DetermineWinner leaves its
 * verdict in Memory, where the tests read it. Since that state is static, a run has to begin with
 * NewRace, and what NewRace does not reset, such as Memory::Dial or Memory::Replay, is set by the
 * test itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Memory.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/timing/ResultTexts.h"
#include "race/timing/SoloJudge.h"
#include "race/timing/Statistics.h"
#include "race/timing/SyncTree.h"
#include "race/timing/TimingSystem.h"

namespace kestrune {
namespace {

using enum FoulType;
using Lane::Left, Lane::Right;

// The mode has to be in Memory before DetermineRaceType, which takes no argument. The reference
// points to the judge held in TimingSystem::race, so fetch a new one after the next call.
IWinCondition& NewRace(const char* mode) {
    TimingSystem::ForgetRun();
    Memory::isSpectating = false;
    Memory::GameSubScreen = mode;
    TimingSystem::race = DetermineRaceType();
    TimingSystem::race->ResetFouls();
    return *TimingSystem::race;
}

// Writes one time as both the quarter and the eighth mile, so a case need not care about the
// mode's distance. The package is calculated before judging, so that the verdict rests on this
// run's figures.
void Finish(Lane lane, float reaction, float time) {
    Memory::Reaction[lane] = reaction;
    Memory::ET[lane] = Memory::ETEight[lane] = time;
    TotalPackage::CalculateFor(lane);
    TimingSystem::race->DetermineWinner();
}

TEST(TwoLaneJudge, DecidesABracketRace) {
    struct Case {
        float leftReaction, leftTime, rightReaction, rightTime;
        const char* line;
    };
    // With dial-ins 12.5 and 10, the first row compares 0.03125 + 0 with 0.0625 + 0.25, a margin
    // of 0.28125, shown as 0.2813. In the second both packages are 0.25. In the third the left
    // runs 0.01 under its dial-in and loses even to a reaction of 0.9. In the last both run under,
    // the left by 0.02 and the right by 0.005, and the smaller breakout wins.
    const Case cases[] = {
        {0.03125f, 12.5f, 0.0625f, 10.25f, "<<<< WIN LEFT BY 0.2813 SECONDS"},
        {0.25f, 12.5f, 0.25f, 10, "WIN RIGHT BY 0.0000 SECONDS >>>>"},
        {0.01f, 12.49f, 0.9f, 11, "BREAKOUT LEFT, WIN RIGHT >>>>"},
        {0.01f, 12.48f, 0.01f, 9.995f, "DOUBLE BREAKOUT, WIN RIGHT >>>>"},
    };
    Memory::Dial = {12.5f, 10};
    for (const Case& run : cases) {
        NewRace("Bracket");
        Finish(Left, run.leftReaction, run.leftTime);
        Finish(Right, run.rightReaction, run.rightTime);
        EXPECT_EQ(Memory::WinnerText, run.line);
    }
}

TEST(TwoLaneJudge, LetsTheMilderFoulWinAndJudgesAgainAfterEachFoul) {
    IWinCondition& judge = NewRace("HeadsUp");
    Memory::Lane = Right;
    Memory::UserName = "Ann";
    Memory::CompetitorName = "Bob";
    judge.Fouled(Left, CrossedCenterLine);
    judge.DetermineWinner();
    // The same foul on the other side does not overturn the verdict: the lane that crossed first
    // still loses.
    judge.Fouled(Right, CrossedCenterLine);
    judge.DetermineWinner();
    EXPECT_EQ(Memory::WinnerText, "CROSS CL LEFT, WIN RIGHT >>>>");

    // This reaction gives the "3rd Amber Bulb" wording in the analysis, so it is set before the
    // judge is asked again.
    Memory::ReactionRight = -1.6f;
    judge.Fouled(Right, RedLight);
    judge.Fouled(Right, Breakout);
    judge.DetermineWinner();
    EXPECT_EQ(Memory::WinnerText, "<<<< WIN LEFT, FOUL RIGHT");
    EXPECT_EQ(Memory::AnalysisText, "Bob (Left)\n-vs-\nAnn (Right)\n\nRight Lane Foul\n\nLeft Before 3rd Amber Bulb");
}

TEST(TwoLaneJudge, SettlesAnExactTieAlikeOnBothDevices) {
    // The start times are a millisecond apart and give opposite winners.
    for (auto [startTime, winner] : {std::pair{100.0005, Right}, std::pair{100.0015, Left}}) {
        for (int device = 0; device < 8; ++device) {
            // Each seed plays another device with its own random numbers. The winner must stay the
            // same, so it has to follow from the shared start time.
            Random::Seed(device);
            IWinCondition& judge = NewRace("HeadsUp");
            SyncTree::firstStartTime = startTime;
            Memory::Reaction = {LeftWithoutTree, LeftWithoutTree};
            for (Lane lane : BothLanes) judge.Fouled(lane, RedLight);
            judge.DetermineWinner();
            EXPECT_EQ(Memory::Winner, winner);
            // The loser is shown a ten-thousandth behind, the smallest step of a shown time.
            EXPECT_EQ(Memory::Reaction[winner], LeftWithoutTree);
            EXPECT_EQ(Memory::Reaction[Opposite(winner)], LeftWithoutTree - 0.0001f);
        }
    }
}

// Three quarters of a second after the first car is home, and not before.
TEST(TwoLaneJudge, LightsAClearHeadsUpLeaderBeforeTheOtherCarIsHome) {
    IWinCondition& judge = NewRace("HeadsUp");
    Time::BeginFrame(0.01);
    Finish(Left, 0.1f, 8);
    // Finish has already judged once, so this makes 74 calls of 0.01 seconds, or 0.74. The two
    // calls below reach 0.76, so the result does not hang on rounding at exactly 0.75.
    for (int frame = 1; frame < 74; ++frame) judge.DetermineWinner();
    EXPECT_EQ(Memory::Winner, Lane::None);
    for (int frame = 74; frame < 76; ++frame) judge.DetermineWinner();
    EXPECT_EQ(Memory::Winner, Left);
    // The leader is known, but the line with the margin has to wait for the other car.
    EXPECT_EQ(Memory::WinnerText, "");
}

// The player is on the left only when his lane is the left one: without a lane, as a spectator, he is on the right.
TEST(ResultTexts, NameThePlayerOnTheLeftOnlyInTheLeftLane) {
    Memory::UserName = "Ann";
    Memory::CompetitorName = "Bob";
    const std::pair<Lane, const char*> cases[] = {
        {Left, "Ann (Left)\n-vs-\nBob (Right)\n\n"},
        {Right, "Bob (Left)\n-vs-\nAnn (Right)\n\n"},
        {Lane::None, "Bob (Left)\n-vs-\nAnn (Right)\n\n"},
    };
    for (const auto& [lane, header] : cases) {
        Memory::Lane = lane;
        EXPECT_EQ(ResultTexts::CleanRace(RaceKind::HeadsUp, Left).analysis, header + std::string("Left Lane Wins"));
    }
}

TEST(ResultTexts, RefuseAFoulThatNoJudgeHandsThem) {
    // Runs the call and turns its outcome into text. An exception of another type is not caught
    // here and fails the test.
    const auto message = [](auto word) {
        try {
            word();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { ResultTexts::FouledRace(DidNotTakeTree, false, Left); }),
              "Did not implement this foul in MultiplayerFoulTextBuilderFactory");
    EXPECT_EQ(message([] { ResultTexts::ListRace(Breakout, Left); }),
              "Did not implement this foul in SingleplayerFoulTextBuilderFactoryListRacing");
    EXPECT_EQ(message([] { ResultTexts::LicenseTest(DidNotFinishRace, License::Failed); }),
              "Did not implement this foul in SingleplayerFoulTextBuilderFactoryLicenseTesting");
}

TEST(SoloJudge, ScoresQualifyingRuns) {
    constexpr int Unchanged = 7;
    struct Case {
        const char* mode;
        float reaction, time;
        int score;
    };
    // A bracket score falls with the reaction: 1999877 is 2000000 less 0.0123 times 10000. An
    // index score falls with the time: 6 seconds gives 1940000, while 5.9999 gives 0. A red light
    // leaves the bracket number alone, but the x275 run with one still scores.
    const Case cases[] = {
        {"Bracket Qualifying", 0.0123f, 10, 1999877}, {"Bracket Qualifying", -0.01f, 10, Unchanged},
        {"Index Qualifying", 0.1f, 5.9999f, 0},       {"Index Qualifying", 0.1f, 6, 1940000},
        {"x275 Qualifying", 0.1f, 2.9f, Unchanged},   {"x275 Qualifying", -0.1f, 20.5f, 1800010},
        {"IPM Qualifying", 0.1f, 4.5f, Unchanged},
    };
    for (const Case& run : cases) {
        Memory::QualifyingNumber = Unchanged;
        // Starts equal to the expected score, so a difference afterwards shows that the judge
        // touched it even though the score was no better.
        Memory::QualifyingNumberOld = run.score;
        IWinCondition& judge = NewRace(run.mode);
        // Reported before Finish, because Finish already asks for the verdict.
        if (run.reaction < 0) judge.Fouled(Left, RedLight);
        Finish(Left, run.reaction, run.time);
        EXPECT_EQ(Memory::QualifyingNumber, run.score) << run.mode << " " << run.time;
        EXPECT_EQ(Memory::QualifyingNumberOld != run.score, run.score != Unchanged) << "even an equal score is sent";
    }
}

TEST(SoloJudge, StoresAFouledListRunOnceHoweverOftenItIsReported) {
    Memory::ListRacing = true;
    // Each fouled run lowers the number by one. The inner loop reports the same foul twice, and
    // the second report must not count; NewRace starts the next run.
    for (int expected : {-1, -2}) {
        IWinCondition& judge = NewRace("TandT");
        for (int frame = 0; frame < 2; ++frame) {
            judge.Fouled(Left, CrossedCenterLine);
            judge.DetermineWinner();
        }
        EXPECT_EQ(Memory::TheListNumber, expected);
    }
    NewRace("TandT");
    Finish(Left, 0.1f, 9.5f);
    EXPECT_EQ(Memory::TheListNumber, 105000);
}

TEST(SoloJudge, AwardsOneLicenceARunAndNoneForItsReplay) {
    IWinCondition& judge = NewRace("License");
    Finish(Left, 0.02f, 8.5f);
    // Forces a second verdict on a run that has already earned its licence. With the replay below,
    // three verdicts must still leave the class at Street.
    judge.Fouled(Right, DidNotFinishRace);
    judge.DetermineWinner();

    Memory::Replay = true;
    NewRace("License");
    Finish(Left, 0.02f, 8.5f);
    EXPECT_EQ(Memory::LicenseClass, static_cast<int>(License::Street));
    EXPECT_EQ(Memory::AnalysisText, "License Test Passed. Street License Earned.");
}

TEST(SoloJudge, TakesTheLicenceBoundsAsInclusive) {
    // The first argument is the licence already held: from Street, these figures earn Pro. A
    // reaction of exactly 0.10 passes and 0.11 fails.
    EXPECT_EQ(LicenseClassPassed(License::Street, {9.99f, 0.10f, 130}), License::Pro);
    EXPECT_EQ(LicenseClassPassed(License::Street, {9.99f, 0.11f, 130}), License::Failed);
    EXPECT_EQ(LicenseClassPassed(License::SuperPro, {7.5f, 0.5f, 174.9f}), License::Failed);
    EXPECT_EQ(LicenseClassPassed(License::Top, {5, 0.01f, 260}), License::Failed);
}

}  // namespace
}  // namespace kestrune
