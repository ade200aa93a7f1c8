#include "server/http/Intake.h"

#include <gmock/gmock.h>

#include "platform/base/Log.h"

namespace kestrune::Server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class IntakeTest : public testing::Test {
protected:
    IntakeTest() {
        Log::SetSink([](Log::Level, std::string_view) {});
    }
    ~IntakeTest() override { Log::SetSink({}); }

    Intake::Place Enter(Intake& intake, const std::string& name, const std::string& address = "10.0.0.1") {
        return intake.Enter(address, [this, name] { closed.push_back(name); });
    }

    Intake::Clock::time_point now;
    std::function<Intake::Clock::time_point()> clock = [this] { return now; };
    std::vector<std::string> closed;
};

TEST_F(IntakeTest, ABodyWithoutRoomClosesTheSlowestThatHadTheirSecond) {
    Intake intake({.bodyBytes = 11'000, .connections = 100}, clock);
    Intake::Place steady = Enter(intake, "steady"), stalled = Enter(intake, "stalled"), answered = Enter(intake, "a");
    ASSERT_TRUE(steady.Reserve(3'000));
    ASSERT_TRUE(stalled.Reserve(4'000));
    ASSERT_TRUE(answered.Reserve(3'000));
    answered.Finish();  // whole, and waiting for its answer: never closed for room

    Intake::Place late = Enter(intake, "late");
    now += 500ms;
    stalled.Progress(3'900);
    for (int tenth = 0; tenth < 20; ++tenth) {
        now += 100ms;
        steady.Progress(100);
    }
    Intake::Place fresh = Enter(intake, "fresh");
    ASSERT_TRUE(fresh.Reserve(1'000));  // slower still, but in its first second
    EXPECT_TRUE(late.Reserve(1'000));
    EXPECT_THAT(closed, ElementsAre("stalled"));

    answered.Answer(0);
    answered.Sent();
    Intake::Place next = Enter(intake, "next");
    EXPECT_TRUE(next.Reserve(3'000)) << "the answer gave its bytes back";
    EXPECT_THAT(closed, ElementsAre("stalled"));
}

/// Bodies that each declare much and send little, opened faster than one a second: the budget would be theirs if a
/// body in its first second were never closed.
TEST_F(IntakeTest, ABodyWithoutRoomClosesTheSlowestYoungOneWhenNoneIsOlder) {
    Intake intake({.bodyBytes = 10'000, .connections = 100}, clock);
    std::vector<Intake::Place> bodies;
    for (const char* name : {"first", "second"}) {
        bodies.push_back(Enter(intake, name));
        ASSERT_TRUE(bodies.back().Reserve(5'000));
        bodies.back().Progress(1);
        now += 100ms;
    }
    bodies[0].Progress(2'000);  // the first is the faster
    Intake::Place player = Enter(intake, "player");
    EXPECT_TRUE(player.Reserve(300));
    EXPECT_THAT(closed, ElementsAre("second"));

    bodies[0].Finish();  // whole, as the player's is: with none left to close, a body is refused
    player.Finish();
    Intake::Place late = Enter(intake, "late");
    EXPECT_FALSE(late.Reserve(5'000));
    EXPECT_THAT(closed, ElementsAre("second"));
}

TEST_F(IntakeTest, AnAnswerHoldsItsBytesUntilItHasGoneAndIsClosedForRoomAsABodyIs) {
    Intake intake({.bodyBytes = 10'000, .connections = 100}, clock);
    Intake::Place taken = Enter(intake, "taken"), unread = Enter(intake, "unread");
    Intake::Place player = Enter(intake, "player"), late = Enter(intake, "late");
    for (Intake::Place* answered : {&taken, &unread}) {
        answered->Finish();
        answered->Answer(5'000);
    }
    taken.Sent();
    now += 2s;
    EXPECT_TRUE(player.Reserve(5'000));
    EXPECT_THAT(closed, IsEmpty());
    player.Finish();
    EXPECT_TRUE(late.Reserve(5'000));
    EXPECT_THAT(closed, ElementsAre("unread"));
}

/// Answers that the database has made and not yet handed over cannot be closed: they take room from the rest, and while
/// they fill the budget no more are made.
TEST_F(IntakeTest, AnswersBeingMadeTakeTheirBytesUntilHandedOverAndStopMoreWhileTheyFillTheBudget) {
    Intake intake({.bodyBytes = 10'000, .connections = 100}, clock);
    Intake::Place body = Enter(intake, "body"), late = Enter(intake, "late");
    ASSERT_TRUE(body.Reserve(4'000));
    now += 2s;
    const std::stop_source running;
    EXPECT_EQ(intake.RoomForAnswers(running.get_token()), 10'000U);

    Intake::Made first = intake.Hold(7'000);
    EXPECT_THAT(closed, ElementsAre("body"));
    EXPECT_EQ(intake.RoomForAnswers(running.get_token()), 3'000U);
    Intake::Made second = intake.Hold(5'000);  // past the budget: what it answers has been done
    EXPECT_FALSE(late.Reserve(1'000)) << "nothing is left to close";

    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(intake.RoomForAnswers(stopped.get_token()), 0U) << "waits for a hand-over until the stop";
    second = {};
    EXPECT_EQ(intake.RoomForAnswers(running.get_token()), 3'000U);
    first = {};
    EXPECT_TRUE(late.Reserve(10'000));
}

TEST_F(IntakeTest, AConnectionPastALimitClosesTheOldestUnfinishedOne) {
    Intake intake({.connections = 3}, clock);
    std::vector<Intake::Place> places;
    places.push_back(Enter(intake, "served"));
    places.back().Finish();
    places.push_back(Enter(intake, "idle"));
    places.push_back(Enter(intake, "other", "10.0.0.2"));
    EXPECT_THAT(closed, IsEmpty());
    places.push_back(Enter(intake, "fourth", "10.0.0.3"));
    EXPECT_THAT(closed, ElementsAre("idle"));
}

TEST_F(IntakeTest, AnAddressPastItsLimitHasItsOwnOldestUnfinishedOneClosed) {
    Intake intake({.connections = 100, .unfinishedPerAddress = 2}, clock);
    Intake::Place a = Enter(intake, "a"), b = Enter(intake, "b"), stranger = Enter(intake, "stranger", "10.0.0.9");
    a.Finish();
    Intake::Place c = Enter(intake, "c");
    EXPECT_THAT(closed, IsEmpty());
    a.Begin();  // waiting for its next request makes it the newest
    EXPECT_THAT(closed, ElementsAre("b"));
}

}  // namespace
}  // namespace kestrune::Server
