// The timing of a real race scene. The cars stay where they are: the tests work the beams and marks themselves.
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "driver/RaceEntry.h"
#include "platform/gui/Style.h"
#include "platform/gui/Widget.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "race/timing/LaneTriggers.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "race/timing/TreeLamps.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using enum Lane;
using namespace TreePhase;

// A sixtieth of a second plus a tenth of that, about 0.018 s, so a lamp or a figure that comes one
// such frame late still passes.
constexpr double Step = 1.1 / 60;

double Clock() { return TimingSystem::instance->SyncedTime; }
// Reads through the timing instance and its fixtures, so a race has to be entered first.
const LaneFixtures& Lamps(Lane lane) { return TimingSystem::instance->fixtures->lanes[lane]; }

/// The lit lamps from the top, as "123GR".
std::string Lit(Lane lane) {
    const LaneFixtures& lamps = Lamps(lane);
    std::string lit;
    const char* name = "123GR";
    // The lamps must stand in the order of the letters in name. Each lamp gives append a count of
    // 0 or 1, and the letter pointer moves on for a dark lamp too: the first and third amber with
    // the red give "13R".
    for (const auto& lamp : {lamps.ambers[0], lamps.ambers[1], lamps.ambers[2], lamps.green, lamps.red}) {
        lit.append(lamp->brightness > 0, *name++);
    }
    return lit;
}

class Tree : public GameTest {
protected:
    // A lane left out of the list is not staged here. In the single-lane runs its red lamp marks
    // the start of the tree, and the tests measure the other lane's lamps from that moment.
    void Enter(const RaceEntry& entry, std::initializer_list<Lane> staged) {
        PlayAsGuest();
        EnterRace(game, entry);
        for (Lane lane : staged) TreeLamps::SetStaged(lane, true);
    }

    /// Returns the race clock at that moment.
    double Until(Lane lane, const std::string& lit) {
        // The whole string has to match, so waiting for "2" also demands that the first amber has
        // gone out again and that no red is lit.
        game.WaitFor(
            "no " + lit, [&] { return Lit(lane) == lit; }, 20);
        return Clock();
    }

    // The short wait lets the timing see the cleared mark before the caller reads a reaction or a
    // foul. It is part of the run as well: 0.05 seconds have passed when this returns.
    void Leave(Lane lane) {
        TreeLamps::SetStaged(lane, false);
        game.Wait(0.05);
    }
};

TEST_F(Tree, CountsDownTheSportsmanAmbersAndTimesTheRun) {
    Enter({}, {Left});
    const double staged = Clock();
    const double start = Until(Right, "R");
    // With the tolerance this accepts a start between about 1.46 and 2.54 seconds after staging.
    EXPECT_NEAR(start - staged, 2, 0.5 + 2 * Step);
    // The ambers follow each other by half a second, and the green comes 3 seconds after the
    // start. Each wait begins where the last one ended, so the rows must stay in order of time.
    for (auto [lit, seconds] : {std::pair{"1", 1.5}, {"2", 2.0}, {"3", 2.5}, {"G", 3.0}}) {
        EXPECT_NEAR(Until(Left, lit) - start, seconds, Step) << lit;
    }
    game.Wait(0.05);
    Leave(Left);
    // The car leaves 0.05 seconds after the green was seen, and the expected figure lies 0.02
    // above that. The early start on the second amber further down shows the same difference.
    EXPECT_NEAR(Memory::ReactionLeft, 0.07, Step);
    EXPECT_EQ(TimingSystem::RoundMoneyReaction, 50);

    game.Wait(1);
    // The finish beam is set by hand. The run has then lasted the 0.05 seconds inside Leave and
    // the full second after it, hence the 1.05 below.
    TimingSystem::Of(Left).quarterFinish = true;
    game.Wait(0.05);
    EXPECT_NEAR(Memory::ETLeft, 1.05, 2 * Step);
    EXPECT_EQ(Lamps(Left).sign.win->text, "W");
    EXPECT_TRUE(Lamps(Right).slipCenter->text.ends_with("<<<< WIN LEFT, BYE RIGHT"));
}

TEST_F(Tree, ShowsAllProAmbersAtOnce) {
    Enter({.tree = TreeType::Pro, .lane = Right}, {Right});
    const double start = Until(Left, "R");
    // All three ambers have to be lit in the same frame for "123" to match. The green follows 0.65
    // seconds later, at 1.65, where a sportsman tree needs 3.0.
    EXPECT_NEAR(Until(Right, "123") - start, 1.0, Step);
    EXPECT_NEAR(Until(Right, "G") - start, 1.65, Step);
}

TEST_F(Tree, GoesRedForACarThatLeavesOnAnAmber) {
    Enter({}, {Left});
    Until(Left, "2");
    Leave(Left);
    EXPECT_EQ(Lit(Left), "R");
    // The second amber comes 2 seconds after the start and the green would come at 3, so the car
    // is about one second early; the usual 0.02 on top gives -0.98.
    EXPECT_NEAR(Memory::ReactionLeft, -0.98, 2 * Step);
    EXPECT_TRUE(Memory::AnalysisText.starts_with("Red Light Foul. Using a Delay Box"));
}

/// The beam is read at every physics step: a car that leaves at the last step before the green is still early.
TEST_F(Tree, GoesRedForACarThatLeavesAStepBeforeTheGreen) {
    Enter({}, {Left});
    Until(Left, "3");
    // The green is worked out from the lane's own count, since waiting for the lamp would be too
    // late. The loop then runs single frames until the green is at most two and a half physics
    // steps away.
    const double green = TimingSystem::Of(Left).stageCount + SportsmanGreenTime;
    while (Clock() + 2.5 * Time::PhysicsStep < green) game.Frame();
    Leave(Left);
    EXPECT_LT(Memory::ReactionLeft, 0);
    // This bound checks the test itself: a car that left long before the green would be red too,
    // but would not show that the last steps are read.
    EXPECT_GT(Memory::ReactionLeft, -0.02f) << "the fixture left too early";
    EXPECT_EQ(Lit(Left), "R");
    EXPECT_EQ(TimingSystem::race->GetFoul(Left), FoulType::RedLight);
}

TEST_F(Tree, TakesAReactionWhileAPerfectLightsMoneyIsCarried) {
    Enter({}, {Left});
    TimingSystem::RoundMoneyReaction = 1000;
    Until(Left, "G");
    Leave(Left);
    EXPECT_GT(Memory::ReactionLeft, 0);
    // The reaction's 100 is added to the 1000 carried over; the carried money must neither block
    // the reaction nor be replaced by it.
    EXPECT_EQ(TimingSystem::RoundMoneyReaction, 1100);
}

TEST_F(Tree, GivesTheSlowerDialItsHeadStartAndWaitsOutABreakout) {
    Enter({.mode = "Bracket"}, {Left, Right});
    // The left lane is the slower one, by 12.5 - 10 = 2.5 seconds, so its green has to come that
    // much earlier.
    Memory::Dial = {12.5f, 10};
    Until(Left, "1");
    // The faster lane shows its first amber together with the slower one, although its own green
    // is still 2.5 seconds behind.
    EXPECT_EQ(Lit(Right), "1") << "cross-talk";
    const double leftGreen = Until(Left, "G");
    Leave(Left);
    EXPECT_NEAR(Until(Right, "G") - leftGreen, 2.5, Step);

    // An elapsed time of 12.4 is a tenth under the dial of 12.5, so the left lane breaks out and
    // loses although it is the first with a time.
    Memory::ETLeft = 12.4f;
    game.Wait(0.05);
    EXPECT_EQ(Memory::WinnerText, "BREAKOUT LEFT, WIN RIGHT >>>>");
    EXPECT_EQ(Lamps(Left).sign.elapsedTime->text, "12.400");
    EXPECT_EQ(std::ranges::count_if(Lamps(Right).winFlares, [](auto& lamp) { return lamp->brightness > 0; }), 1);
}

TEST_F(Tree, FoulsTheOwnCarThatBacksOutAfterTheStartIsFixed) {
    Enter({.mode = "HeadsUp"}, {Left, Right});
    // The start time has to be fixed before the car backs out, since the foul under test depends
    // on it. Nothing is lit for the driver to have jumped yet, so the reaction is the set figure
    // -9.999 and not a measured one.
    game.WaitFor("no start time", [] { return TimingSystem::instance->treeSynced; });
    Leave(Left);
    EXPECT_EQ(Memory::ReactionLeft, -9.999f);
    EXPECT_EQ(Memory::Winner, Right);
    // The winner's tree still has to run down to its green after the other lane has fouled.
    Until(Right, "G");
}

/// Before this client's tree has started, an opponent's car that has left may only be ahead of it: his own device
/// tells whether he left early, by his reaction.
TEST_F(Tree, TakesAnOpponentsEarlyStartFromHisOwnReaction) {
    Enter({.mode = "HeadsUp"}, {Left, Right});
    game.WaitFor("no start time", [] { return TimingSystem::instance->treeSynced; });
    Leave(Right);
    // The cleared mark alone must decide nothing: no reaction is taken and no winner named, and
    // his lane goes on without a red light.
    EXPECT_EQ(Memory::ReactionRight, 0);
    EXPECT_EQ(Memory::Winner, None);
    Until(Left, "G");
    EXPECT_NE(Lit(Right), "R") << "his tree runs";

    // Stands for the reaction his device reports. Only this figure turns his lamp red and gives
    // the race to the left lane.
    Memory::ReactionRight = -9.999f;
    game.Wait(0.05);
    EXPECT_EQ(Lit(Right), "R");
    EXPECT_EQ(Memory::Winner, Left);
}

TEST_F(Tree, StartsALaneThatHasBeenStagedAloneForEighteenSeconds) {
    Enter({.mode = "ProHeadsUp"}, {Left});
    // Both flags are set by hand because no car rolls into the zone here.
    Memory::VirtualTree = TimingSystem::Of(Left).treeOn = true;
    const double staged = Clock();
    const Bulb& bulb = TimingSystem::instance->fixtures->autoStart;
    // The overlay's count is the one label of its style with a text below the heading.
    const auto count = [this] {
        for (const Widget* widget : game.VisibleWidgets()) {
            if (widget->style->name == "TimeSlipTextCent" && !widget->text.empty()) return widget->text;
        }
        return std::string();
    };
    // The bulb is lit 2.5 seconds after staging and dark again at 3.5.
    game.Wait(2.5);
    EXPECT_TRUE(bulb.lit->ActiveSelf());
    game.Wait(1);
    EXPECT_FALSE(bulb.lit->ActiveSelf());
    game.Wait(5);
    EXPECT_EQ(count(), "") << "not above 8 seconds";
    // The waits add up to 11.2 seconds, so 6.8 of the 18 are left and the label shows them cut to
    // "6". At 8.5 seconds there were 9.5 left, too many for the label to show.
    game.Wait(2.7);
    EXPECT_EQ(count(), "6");

    const double start = Until(Right, "R");
    EXPECT_NEAR(start - staged, 18, 2 * Step);
    EXPECT_EQ(count(), "0");
    // Three ambers at once tell the trees apart: a sportsman tree would show "1" alone and never
    // match "123".
    EXPECT_NEAR(Until(Left, "123") - start, 1, Step) << "a pro tree, though the race starts on a sportsman one";
    EXPECT_EQ(TimingSystem::race->GetFoul(Right), FoulType::DidNotStage);
    EXPECT_EQ(Memory::Winner, Left);
}

TEST_F(Tree, FoulsAnOpponentWhoIsNotHomeWhenThePlayerHasStopped) {
    Enter({.mode = "No Time Race"}, {});
    // The first value is the left lane's and the second the right's. Both cars have reacted, so
    // what decides is that only the left one gets an eighth-mile time.
    Memory::Reaction = {0.1f, 0.2f};
    Memory::ETLeftEight = 5;
    game.Wait(0.05);
    EXPECT_EQ(Memory::WinnerText, "<<<< WIN LEFT, FOUL RIGHT");
    // The foul wipes the reaction of 0.2 that the opponent already had.
    EXPECT_EQ(Memory::ReactionRight, 0);
    EXPECT_EQ(Lamps(Left).sign.elapsedTime->text, "----");
    EXPECT_EQ(Lamps(Left).sign.win->text, "W");
}

TEST_F(Tree, TakesNoFiguresAgainFromAComputerWhoWasNotHomeInTime) {
    Enter({.mode = "Computer"}, {});
    Memory::Reaction = {0.1f, 0.2f};
    // The computer already has a sixty-foot time, which the foul has to clear.
    TimingSystem::Of(Right).sixtyFoot = true;
    Memory::SixtyFootTime.right = 1.4f;
    Memory::ETLeftEight = 6;
    Memory::ETLeft = 10.5f;
    game.Wait(0.1);
    EXPECT_EQ(TimingSystem::race->GetFoul(Right), FoulType::DidNotFinishRace);
    // A beam crossed after the foul must not bring figures back: the cleared sixty-foot time stays
    // 0 and no eighth-mile time is taken.
    TimingSystem::Of(Right).eighthFinish = true;
    game.Wait(0.1);
    EXPECT_EQ(Memory::SixtyFootTime.right, 0);
    EXPECT_EQ(Memory::ETRightEight, 0);
}

TEST_F(Tree, JudgesAnOpponentWhoIsNotHomeByWhatHeSentAfterThePlayerStopped) {
    Enter({.mode = "Bracket"}, {});
    Memory::Dial = {10, 10};
    Memory::Reaction = {0.1f, 0.2f};
    LaneTiming& opponent = TimingSystem::Of(Right);
    // The first round lets his finish arrive after the player has stopped; in the second nothing
    // comes but a sign of life.
    for (const bool finishesInFlight : {true, false}) {
        SCOPED_TRACE(finishesInFlight);
        Memory::ETRight = 0;
        Memory::ETLeft = 10.5f;
        // Marks him as heard from at the very moment the player stops. Half a second later that is
        // not enough to judge him.
        opponent.heardAt = Rooms().Time();
        game.Wait(0.5);
        EXPECT_EQ(Memory::Winner, None) << "his packets of the last half second are still on their way";

        // Now he has been heard from after the player's stop, so whatever he had sent by then
        // counts as complete and the race can be decided.
        opponent.heardAt = Rooms().Time();
        if (finishesInFlight) Memory::Reaction.right = 0.2f, Memory::ETRight = 10.25f;
        game.Wait(0.05);
        // With equal dials, reaction and elapsed time are added: 0.1 + 10.5 = 10.6 on the left
        // against 0.2 + 10.25 = 10.45 on the right, a margin of 0.15. Neither car is under its
        // dial of 10.
        EXPECT_EQ(Memory::WinnerText,
                  finishesInFlight ? "WIN RIGHT BY 0.1500 SECONDS >>>>" : "<<<< WIN LEFT, FOUL RIGHT");
        TimingSystem::ResetGameStats = true;
        game.Wait(0.05);
        // Set again after the reset, so that the second round starts from the same figures as the
        // first.
        Memory::Dial = {10, 10};
        Memory::Reaction = {0.1f, 0.2f};
    }
}

TEST_F(Tree, StartsANewRunOnlyWhenThePlayersOwnCarRollsOut) {
    Enter({.mode = "Computer"}, {});
    ResetTiming& shutDownEnd = *World::Find("ResetTiming")->Get<ResetTiming>();
    Memory::ETLeft = 10.5f;
    // The handler is called directly with the other car's probe, so no car has to be driven there.
    // Only the later call with the probe of vehicle 0 may clear the time.
    shutDownEnd.OnTriggerEnd(*Memory::vehicle[1]->Owner().FindBelow("Stage"));
    game.Wait(0.05);
    EXPECT_EQ(Memory::ETLeft, 10.5f) << "the computer's car";
    shutDownEnd.OnTriggerEnd(*Memory::vehicle[0]->Owner().FindBelow("Stage"));
    game.Wait(0.05);
    EXPECT_EQ(Memory::ETLeft, 0);
}

TEST_F(Tree, TheEntryZoneHearsOnlyTheProbeAndCountsOneWithoutItsTag) {
    Enter({}, {});
    TreeOn& entry = *World::Find("Track/Tree Control/TreeOnLeft")->Get<TreeOn>();
    Object& probe = *Memory::vehicle[0]->Owner().FindBelow("Stage");
    Object& nose = probe.Parent()->AddChild("Nose");
    // The nose gets the probe's tag on purpose, which shows that the tag alone does not let a
    // collider in.
    nose.tag = "Stage";
    // A reference, so each check below reads the flag as it is then and not a copy from before the
    // entry.
    const bool& inZone = TimingSystem::Of(Left).treeOn;
    const auto enter = [&](Object& collider, bool mayRestage) {
        TimingSystem::instance->canReStage = mayRestage;
        entry.OnTriggerBegin(collider);
        return inZone;
    };

    EXPECT_FALSE(enter(nose, false)) << "another collider of the car";
    probe.tag.clear();
    EXPECT_FALSE(enter(probe, false));
    // The tag is back, yet the entry is refused until restaging is allowed, because the untagged
    // visit has been counted. The order of these calls is therefore part of the test.
    probe.tag = "Stage";
    EXPECT_FALSE(enter(probe, false)) << "the untagged probe was the zone's one entry";
    EXPECT_TRUE(enter(probe, true));
    TreeLamps::SetStaged(Left, true);
    entry.OnTriggerEnd(probe);
    EXPECT_FALSE(inZone || TimingSystem::Of(Left).staged) << "backing out drops the staging";
}

TEST_F(Tree, KeepsTheSpareTreesAmbersAndLowestRedsDarkWhateverLightsThem) {
    Enter({}, {});
    const std::vector<Handle<Flare>> spares =
        World::Find("Track")->FindBelow("TimingSystemLights")->GetAllBelow<Flare>();
    // Lights every spare lamp, those included that have to stay lit, so the comparison below fails
    // for a lamp wrongly dark as well as for one wrongly lit.
    for (const Handle<Flare>& lamp : spares) SetLit(lamp, true);
    game.Frame();
    for (const Handle<Flare>& lamp : spares) {
        const std::string& name = lamp->Owner().name;
        EXPECT_EQ(lamp->brightness == 0, name.starts_with("Yellow") || name.ends_with('C') || name.ends_with('D'))
            << name;
    }
}

TEST_F(Tree, KeepsEveryLampDarkInARoomThatGathersAField) {
    Enter({}, {});
    Rooms().SetMaxPlayers(16);
    game.WaitFor("no larger room", [] { return !InTimedRoom(); });
    // The car stream still reports a jump start, and a win lamp may have been lit before.
    TimingSystem::CheckForRedLightForOpponent(Right, -0.5f);
    SetLit(Lamps(Left).winFlares[3], true);
    game.Wait(0.05);
    EXPECT_EQ(Lit(Right), "");
    EXPECT_EQ(Lamps(Left).winFlares[3]->brightness, 0);
}

TEST(Latency, HasNoMeanWithoutSamplesAndTakesAZeroMinimumAsUnset) {
    TimingSystem timing(nullptr);
    EXPECT_TRUE(std::isnan(timing.GetMeanLatency())) << "no samples are no figure, where 0 would be a fast link";
    // The zero counts as a sample for the mean, (0 + 0.08) / 2 = 0.04, but the minimum treats it
    // as not yet set and takes 0.08.
    timing.UpdateLatency(0);
    timing.UpdateLatency(0.08);
    EXPECT_EQ(timing.GetMinLatency(), 0.08);
    EXPECT_EQ(timing.GetMaxLatency(), 0.08);
    EXPECT_EQ(timing.GetMeanLatency(), 0.04);
}

TEST(TrapSpeed, IsCutFromTheSinglePrecisionProduct) {
    Memory::VehicleID = Build::PowerAdder.With(Build::Default, 5);
    // Compared exactly, without a tolerance, because another precision or rounding could end in a
    // different hundredth.
    EXPECT_EQ(TimingSystem::CalculateSpeed(140), 351.39f);
}

}  // namespace
}  // namespace kestrune
