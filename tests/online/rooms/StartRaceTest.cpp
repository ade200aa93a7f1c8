#include "online/rooms/StartRace.h"

#include <gtest/gtest.h>

#include "core/Memory.h"

namespace kestrune {
namespace {

RaceRoomParameters LeftLaneRace(RoomType type, RaceType customType = RaceType::HeadsUp) {
    RaceRoomParameters race;
    race.lobbyOptions.SetRoomType(type);
    race.lobbyOptions.SetLane(Lane::Left);
    race.restrictions.SetTypeOfRace(customType);
    race.restrictions.SetIndexDialIn({0, 7, 2, 5});
    return race;
}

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
        Memory::GameSubScreen = mode;
        StartRace::SetDialIn(race);
        EXPECT_EQ(Memory::Dial, dials) << mode;
    }
}

TEST(StartRaceTest, AJoinerTakesTheOtherLaneWithHisOwnDialIn) {
    Memory::DialIn = 8;
    EXPECT_TRUE(StartRace::JoinRace(LeftLaneRace(RoomType::Bracket), "Alex42"));
    EXPECT_EQ(Memory::Lane, Lane::Right);
    EXPECT_EQ(Memory::Dial, (PerLane<float>{0, 8}));
    EXPECT_EQ(Memory::LoadingText, "Bracket Racing");
    EXPECT_FALSE(Memory::IsHost);
}

TEST(StartRaceTest, TheDelayBoxComesBackExactlyWhenItWasParked) {
    Memory::DelayBox = 1.1f;
    StartRace::SaveDelayBox(TreeType::InstantGreen);
    StartRace::SaveDelayBox(TreeType::InstantGreen);
    EXPECT_EQ(Memory::DelayBox, 0);
    StartRace::RestoreDelayBox();
    EXPECT_EQ(Memory::DelayBox, 1.1f);

    Memory::DelayBox = 0.5f;
    StartRace::SaveDelayBox(TreeType::Pro);
    StartRace::RestoreDelayBox();
    EXPECT_EQ(Memory::DelayBox, 0.5f);
}

}  // namespace
}  // namespace kestrune
