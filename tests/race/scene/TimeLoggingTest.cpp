/*
 * Leaves races in different modes and reads back the events that reach the server. Each test
 * enters a race and sets the outcome directly in Memory instead of driving a pass.
 * Dashboard::ExitRace then sends the report, and the body is fetched through Admin once the garage
 * is back.
 */
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "driver/RaceEntry.h"
#include "platform/base/Json.h"
#include "platform/scene/Scenes.h"
#include "race/scene/Dashboard.h"
#include "race/timing/SyncTree.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

// Keeps the body's own order, so comparing the result checks the order of the keys as well as
// their names.
std::vector<std::string> KeysOf(const Json& body) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    return keys;
}

class RaceEvents : public GameTest {
protected:
    void SetUp() override { PlayAsGuest(); }

    /// The body of the one event of that name, once the race has been left with `winner`.
    Json LeaveAndRead(Lane winner, const std::string& event) {
        // Must be set before ExitRace, because the report is made on the way out.
        Memory::Winner = winner;
        Dashboard::ExitRace();
        game.WaitFor("no menu scene", [] { return Scenes::Current() == "_Garage"; });
        game.Wait(0.1);
        const std::vector<Server::Event> events = Admin().Events(event);
        EXPECT_EQ(events.size(), 1u) << event;
        // EXPECT lets the function go on after a failure, so an empty list needs its own answer:
        // front() on it would be undefined.
        return events.empty() ? Json() : events.front().body;
    }
};

TEST_F(RaceEvents, ALostTournamentRoundReportsItsPlaceInOrder) {
    EnterRace(game, {.mode = "Bracket Race"});
    // The round becomes part of the event's name: 3 gives log_round_3_bracket. The player is in
    // the left lane, so a win for the right is a loss.
    Memory::RoundEntered = 3;
    const Json body = LeaveAndRead(Lane::Right, "log_round_3_bracket");
    EXPECT_EQ(KeysOf(body), (std::vector<std::string>{"Vehicle", "Players Lane", "Possible Competitor", "Left Lane",
                                                      "Right Lane", "Points Earned", "Cash Earned", "Mean Latency",
                                                      "Max Latency", "Min Latency", "In Time", "Room Name"}));
    EXPECT_EQ(KeysOf(body["Left Lane"]),
              (std::vector<std::string>{"leftReaction", "leftSixty", "left8th", "left8thMPH", "leftET", "leftMPH"}));
    EXPECT_TRUE(body["Vehicle"].is_object());
    EXPECT_EQ(body["Players Lane"], "Left");
    EXPECT_EQ(body["Possible Competitor"], "");
    EXPECT_EQ(body["Points Earned"], 300);
    EXPECT_EQ(body["Cash Earned"], 200);
    EXPECT_EQ(body["In Time"], true);
    EXPECT_TRUE(body["Mean Latency"].is_null()) << "the computer sends no packets";
}

TEST_F(RaceEvents, ARaceAgainstAPlayerIsReportedInTextsOnceItsTreeWasStarted) {
    EnterRace(game, {.mode = "HeadsUp"});
    Dashboard::ExitRace();
    game.WaitFor("no menu scene", [] { return Scenes::Current() == "_Garage"; });
    // Gives a wrongly sent event the same time to arrive as LeaveAndRead allows.
    game.Wait(0.1);
    EXPECT_TRUE(Admin().Events("HeadsUp").empty()) << "the tree never came down";

    EnterRace(game, {.mode = "HeadsUp"});
    // Stands in for the tree coming down. LeaveAndRead then expects exactly one event, so it also
    // relies on the first exit having sent none.
    SyncTree::startTimer = true;
    const Json body = LeaveAndRead(Lane::Left, "HeadsUp");
    EXPECT_EQ(KeysOf(body),
              (std::vector<std::string>{"Room Name", "Race Name", "Left Lane", "Right Lane", "Player Lane",
                                        "Vehicle Index", "Garage Vehicle ID", "Current Vehicle ID", "Competitor Name",
                                        "Mean Latency", "Max Latency", "Min Latency"}));
    for (const auto& [key, value] : body.items()) EXPECT_TRUE(value.is_string()) << key;
    EXPECT_EQ(body["Race Name"], "HeadsUp");
    EXPECT_EQ(body["Player Lane"], "Left");
    // The lane's six figures travel as JSON inside a text, so they have to be parsed a second
    // time.
    EXPECT_EQ(Json::parse(body["Left Lane"].get<std::string>()).size(), 6u);
}

TEST_F(RaceEvents, APlayerWithoutALaneIsLoggedAsNone) {
    EnterRace(game, {.mode = "HeadsUp"});
    SyncTree::startTimer = true;
    // Changed after entry, so the race is still set up with a lane. The log writes "None",
    // although NameOf gives an empty name for this lane.
    Memory::Lane = Lane::None;
    EXPECT_EQ(LeaveAndRead(Lane::Left, "HeadsUp")["Player Lane"], "None");
}

}  // namespace
}  // namespace kestrune
