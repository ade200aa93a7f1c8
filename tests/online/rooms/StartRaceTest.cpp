/*
 * Covers what is set in Memory when a race starts or is joined: the lane, both dial-ins, the delay
 * box and the screen. The first tests call StartRace without a running game, so they set the
 * Memory fields it reads beforehand. The last one needs the full game and its server, because
 * joining a custom tournament depends on the server's answer.
 */
#include "online/rooms/StartRace.h"

#include <gtest/gtest.h>

#include "core/Memory.h"
#include "platform/rooms/RoomClient.h"
#include "support/GameTest.h"
#include "tournaments/Profile.h"

namespace kestrune {
namespace {

// The index of 7.25 is given to every room, but is expected to count just for a custom room that
// races by index.
RaceRoomParameters LeftLaneRace(RoomType type, RaceType customType = RaceType::HeadsUp) {
    RaceRoomParameters race;
    race.lobbyOptions.SetRoomType(type);
    race.lobbyOptions.SetLane(Lane::Left);
    race.restrictions.SetTypeOfRace(customType);
    race.restrictions.SetIndexDialIn({0, 7, 2, 5});
    return race;
}

// A bracket race fills the player's own lane and leaves the other at 0, while an index race gives
// both lanes the same dial-in.
TEST(StartRaceTest, DialInsFollowTheRoom) {
    const struct {
        RaceRoomParameters race;
        const char* mode;
        PerLane<float> dials;
    } cases[] = {
        {LeftLaneRace(RoomType::Bracket), "Bracket", {11.5f, 0}},
        {LeftLaneRace(RoomType::HeadsUp), "HeadsUp", {0, 0}},
        {LeftLaneRace(RoomType::Index), "Index", {8.5f, 8.5f}},
        {LeftLaneRace(RoomType::Warzone), "Index Race", {6, 6}},
        {LeftLaneRace(RoomType::Warzone), "Bracket Race", {11.5f, 0}},
        {LeftLaneRace(RoomType::Warzone), "x275 Race", {0, 0}},
        {LeftLaneRace(RoomType::CustomWarzone, RaceType::Index), "Custom Race", {7.25f, 7.25f}},
        {LeftLaneRace(RoomType::CustomWarzone, RaceType::Bracket), "Custom Race", {11.5f, 0}},
    };
    Memory::DialIn = 11.5f;
    for (const auto& [race, mode, dials] : cases) {
        // Must be set before the call: the same Warzone room gives 6, 11.5 or 0 depending on this
        // text.
        Memory::GameSubScreen = mode;
        StartRace::SetDialIn(race);
        EXPECT_EQ(Memory::Dial, dials) << mode;
    }
}

TEST(StartRaceTest, AJoinerTakesTheOtherLaneWithHisOwnDialIn) {
    Memory::DialIn = 8;
    // The room's lane is the host's, so Left puts the joiner on the right. The host's dial-in
    // stays 0 here.
    EXPECT_TRUE(StartRace::JoinRace(LeftLaneRace(RoomType::Bracket), "Alex42"));
    EXPECT_EQ(Memory::Lane, Lane::Right);
    EXPECT_EQ(Memory::Dial, (PerLane<float>{0, 8}));
    EXPECT_EQ(Memory::LoadingText, "Bracket Racing");
    EXPECT_FALSE(Memory::IsHost);
}

TEST(StartRaceTest, TheDelayBoxComesBackExactlyWhenItWasParked) {
    Memory::DelayBox = 1.1f;
    StartRace::SaveDelayBox(TreeType::InstantGreen);
    // The second call finds the box already at 0 and must not park that over the 1.1.
    StartRace::SaveDelayBox(TreeType::InstantGreen);
    EXPECT_EQ(Memory::DelayBox, 0);
    StartRace::RestoreDelayBox();
    EXPECT_EQ(Memory::DelayBox, 1.1f);

    // A Pro tree parks nothing, so the restore has to leave 0.5 alone and not bring back the 1.1
    // from before.
    Memory::DelayBox = 0.5f;
    StartRace::SaveDelayBox(TreeType::Pro);
    StartRace::RestoreDelayBox();
    EXPECT_EQ(Memory::DelayBox, 0.5f);
}

class JoiningACustomTournament : public GameTest {};

TEST_F(JoiningACustomTournament, IsRefusedByAnAnswerThatNamesNoGroup) {
    PlayAsGuest();
    RaceRoomParameters tournament = LeftLaneRace(RoomType::CustomWarzone);
    tournament.Wager = 100;
    const int cash = Memory::ModCash;
    // No answer names a group: nothing at all, plain text, another type of entity, and a group
    // with an empty id.
    for (const Json& answer : {Json(), Json("not a key"), Json(R"({"Id":"7","Type":"title_player_account"})"),
                               Json(R"({"Id":"","Type":"group"})")}) {
        OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
            // An empty result lets the request go on to the server as usual, so just the join is
            // answered falsely.
            if (request.body.find("joinCustomTournament") == std::string::npos) return {};
            return Backend::Answer{.result = answer};
        };
        // A refusal changes the screen, so each round has to start from the race screen again.
        Memory::GameSubScreen = "Custom Race";
        EXPECT_FALSE(StartRace::JoinRace(tournament, "1234CFriday"));
        game.Wait(0.5);
        EXPECT_EQ(Memory::GameSubScreen, "CustomWarzone") << answer;
        // The entry costs 100, so a fee that was taken and not returned would show here.
        EXPECT_EQ(Memory::ModCash, cash) << answer;
        EXPECT_FALSE(Rooms().InRoom());
        EXPECT_FALSE(Profile::isWaitingForTournamentStart);
    }
}

}  // namespace
}  // namespace kestrune
