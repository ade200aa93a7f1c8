/*
 * Checks the rules a race mode implies and the texts printed on its time slip. Options answers
 * from static state: the mode in Memory::GameSubScreen, then the grudge setup or the tournament
 * host's parameters where the mode calls for them. The slip functions combine those rules with the
 * lane figures in Memory, so the tests set both first and compare whole strings.
 */
#include <gtest/gtest.h>

#include "race/timing/Options.h"
#include "race/timing/SlipPanels.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimeTicketData.h"
#include "race/timing/TimingSystem.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

/// The rules of the current mode as letters: distance, Breakout, Dial-ins, Hidden, Pro, Instant, Solo, Multiplayer.
std::string Letters() {
    std::string letters = Options::Distance() == Distance::QuarterMile ? "4" : "8";
    // The order here is the order of letters in the expected strings, so a new rule has to be
    // placed with them in mind.
    const std::pair<bool, char> rules[] = {{Options::CanBreakout(), 'B'},        {Options::HasDialin(), 'D'},
                                           {Options::HidesOpponentsTime(), 'H'}, {Options::IsProTree(), 'P'},
                                           {Options::IsInstantGreenTree(), 'I'}, {Options::OnlyOneRacer(), 'S'},
                                           {Options::IsMultiplayer(), 'M'}};
    // This overload takes a count and a character: true appends the letter once, false not at all.
    for (auto [holds, letter] : rules) letters.append(holds, letter);
    return letters;
}

TEST(RaceRules, FollowTheMode) {
    // Similar names are separate modes: "Index" runs a quarter mile and "Index Race" an eighth. An
    // empty mode still gets an answer, an eighth mile with several players.
    const std::pair<const char*, const char*> cases[] = {{"TandT", "4S"},          {"License", "4S"},
                                                         {"Computer", "4BD"},      {"Index", "4BPM"},
                                                         {"Index Race", "8BPM"},   {"Index Qualifying", "8PS"},
                                                         {"IPM Race", "4PM"},      {"No Time Race", "8HPM"},
                                                         {"ProHeadsUp", "4M"},     {"QuickTournament", "4P"},
                                                         {"ProTournament", "4BD"}, {"Bracket Qualifying", "4S"},
                                                         {"TournamentLose", "8"},  {"", "8M"}};
    for (auto [mode, letters] : cases) {
        Memory::GameSubScreen = mode;
        EXPECT_EQ(Letters(), letters) << mode;
    }
}

TEST(RaceRules, ALaneIsNamedLeftRightOrNothing) {
    const std::tuple<Lane, std::string_view, char> cases[] = {
        {Lane::Left, "Left", 'L'}, {Lane::Right, "Right", 'R'}, {Lane::None, "", 'N'}};
    for (auto [lane, name, letter] : cases) {
        EXPECT_EQ(NameOf(lane), name);
        EXPECT_EQ(LetterOf(lane), letter) << name;
    }
}

// A perfect light is worth 1000 whatever was carried into the run; a good one adds to it.
TEST(RaceRules, ReactionMoneyIsSetByAPerfectLightAndAddedByAGoodOne) {
    // From 100 carried, 0.02 adds 100 and 0.03 adds 50. At 0.0999 there is still 50, at 0.1
    // nothing, and a red light adds nothing either. With 1000 carried, 0 stays at 1000, while
    // 0.002 makes 1100.
    const std::tuple<int, float, int> cases[] = {{100, 0.0005f, 1000}, {1000, 0, 1000},     {100, 0.02f, 200},
                                                 {100, 0.03f, 150},    {0, 0.0999f, 50},    {100, 0.1f, 100},
                                                 {100, -0.01f, 100},   {1000, 0.002f, 1100}};
    for (auto [carried, reaction, money] : cases) {
        EXPECT_EQ(TimingSystem::ReactionMoneyAfter(carried, reaction), money) << carried << " " << reaction;
    }
}

TEST(RaceRules, FollowTheGrudgeClassAndItsDistanceDigit) {
    Memory::GameSubScreen = "Battle";
    // After a leading 0 the fourth character picks the distance: 0010 is an eighth mile, 0011 a
    // quarter. 7011 and 8010 come out the other way round, so there it does not decide. An unknown
    // letter and an empty setup both fall back to 8PM.
    const std::pair<const char*, const char*> cases[] = {{"0010", "8BDM"}, {"0011", "4BDM"}, {"7011", "8PM"},
                                                         {"8010", "4PM"},  {"B010", "4BPM"}, {"D011", "4HPIM"},
                                                         {"a011", "8PM"},  {"", "8PM"}};
    for (auto [setup, letters] : cases) {
        Memory::BattleSetup = setup;
        EXPECT_EQ(Letters(), letters) << setup;
    }
    // Relies on the loop ending with the empty setup.
    EXPECT_EQ(Options::GetGrudgeRaceName(), "Unknown Grudge Race");
}

TEST(RaceRules, FollowTheHostOfACustomTournament) {
    Memory::GameSubScreen = "Custom Race";
    EXPECT_EQ(Letters(), "8PM");
    RaceRoomParameters& host = RaceCustomWarzone::hostRaceParameters;
    host.lobbyOptions.SetTree(TreeType::Sportsman);
    host.lobbyOptions.SetRaceDistance(Distance::QuarterMile);
    host.restrictions.SetTypeOfRace(RaceType::Index);
    // Each setting changes one letter of 8PM: the Sportsman tree removes P, the quarter mile turns
    // 8 into 4, and the index race adds B.
    EXPECT_EQ(Letters(), "4BM");
}

TEST(RaceRules, BrowsingGrudgeRacesLeavesOwnRunsAlone) {
    Memory::raceTypeSelectionLegacy = "K";
    // The leading 8 means a quarter mile, as in the grudge table, so it can be told apart from the
    // eighth of an x275 race. It counts only while spectating.
    Memory::BattleSetup = "80110001----";
    Memory::isSpectating = false;
    EXPECT_EQ(Options::Distance("x275 Race"), Distance::EighthMile);
    Memory::isSpectating = true;
    EXPECT_EQ(Options::Distance("x275 Race"), Distance::QuarterMile);
}

TEST(TotalPackage, IsCutFromSinglePrecisionFigures) {
    // As a float, 10.0123 less 10 is about 0.0122995, and cutting after four decimals gives
    // 0.0122. Double precision or rounding would give a different last digit.
    EXPECT_EQ(TotalPackage::CalculatePackage(10, 10.0123f, 0).OffDial, 0.0122f);
    EXPECT_EQ(TotalPackage::CalculatePackage(10, 9.9999f, 0).OffDial, -0.0001f);
    // A red light adds its size to the package: 0.25 + 0.2 = 0.45, not 0.05.
    EXPECT_FLOAT_EQ(TotalPackage::CalculatePackage(10, 10.25f, -0.2f).TotalPackage, 0.45f);
}

// The left lane has a clean run, the right a red light 1.6 seconds early, so one slip shows both
// forms.
class TimeSlip : public testing::Test {
protected:
    void SetUp() override {
        Memory::isSpectating = false;
        Memory::Dial = {6.5f, 6.25f};
        Memory::Reaction = {0.02f, -1.6f};
        Memory::SixtyFootTime = {1.2f, 1.1f};
        Memory::ETEight = Memory::OverUnder = Memory::TotalPackage = {6.5f, 6.25f};
        Memory::MPHEight = {105.126f, 110};
    }
};

TEST_F(TimeSlip, OfAnEighthMileRaceDashesTheQuarterOut) {
    Memory::GameSubScreen = "Index Race";
    const TimeTicketData slip = TimeTicketDetailed();
    EXPECT_EQ(slip.center,
              "Dial In\nReaction Time\n 60 Foot Time\n1/8 Mile Time\n1/8 Mile MPH \n1/4 Mile Time\n1/4 Mile MPH \n"
              "Off Dial\nTotal Package\nFinish Margin\n");
    EXPECT_EQ(slip.left, "6.50\n0.0200\n1.2000\n6.5000\n105.13\n---\n---\n6.5000\n6.5000\n-----\n");
    // The early start prints as LB3A and dashes out the total package. The margin stands with the
    // lane that was home first: 0.02 + 6.5 is 6.52, -1.6 + 6.25 is 4.65, and the difference is
    // 1.87.
    EXPECT_EQ(slip.right, "6.25\nLB3A\n1.1000\n6.2500\n110.00\n---\n---\n6.2500\n-----\n1.8700\n");
    EXPECT_EQ(TimeTicketBasic().center,
              "Dial In\nReaction Time\n1/8 Mile Time\n1/8 Mile MPH \nOff Dial\nTotal Package\n");
}

TEST_F(TimeSlip, OfANoTimeRaceHidesTheOpponent) {
    Memory::GameSubScreen = "Battle";
    Memory::BattleSetup = "60100001----";
    // The quarter-mile lines keep their dashes, as they say nothing about the opponent. The finish
    // margin is left out altogether, since it would give the hidden time away.
    EXPECT_EQ(TimeTicketDetailed().right, "****\n****\n****\n****\n---\n---\n****\n");
    EXPECT_TRUE(TimeTicketDetailed().left.starts_with("0.0200\n"));
    EXPECT_TRUE(TimeTicketDetailed().center.ends_with("Total Package\n"));
    EXPECT_EQ(TimeTicketDisplay::CreateTimeTicketBasic().front().text, "No Time [N/T]");
}

TEST(ShiftHistory, WrapsAfterAFullLine) {
    // The place in the array names the shift, and -1 marks one without a figure: the third entry
    // is skipped, yet 7000 is still labelled 4-5. Two figures fill a line here, and 6600.4 is
    // printed as 6600.
    const float rpms[] = {6500, 6600.4f, -1, 7000, -1};
    EXPECT_EQ(ConstructRPMShiftStrings(rpms, 2),
              (std::vector<std::string>{" 1-2\t 2-3", "6500\t6600", " 4-5", "7000"}));
}

}  // namespace
}  // namespace kestrune
