#include <gtest/gtest.h>

#include "core/Memory.h"
#include "driver/TestRuns.h"
#include "platform/render/Camera.h"
#include "race/scene/CarCamera.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

TEST(ReplayStages, FollowTheRunAndNeverGoBackBeforeTheLaunch) {
    struct Case {
        int stage;
        float z, speed;
        bool staged;
        int next;
    };
    const Case cases[] = {
        {3, -20.6f, 0, false, 0},  // back where it started
        {0, -20.4f, 0, false, 0},  // on its way from there
        {3, -20.4f, 0, false, 3}, {0, -10, 0, true, 1},   {1, 0, 0.5f, true, 2},
        {2, 0, 2, true, 3},       {3, 10, 0.5f, true, 3},  // a launched car that slows down again
        {0, 20, 10, false, 0},  // launched without staging: nothing until it is away from the line
        {0, 35, 10, false, 4},    {4, 250, 10, false, 5}, {4, 300, 4, false, 4},
        {5, 500, 0, false, 6},    {6, 850, 0, false, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CarCamera::NextStage(c.stage, c.z, c.speed, c.staged, -21), c.next)
            << "from " << c.stage << " at " << c.z << ", " << c.speed;
    }
}

class ReplayCamera : public GameTest {};

TEST_F(ReplayCamera, TheTracksideReplayOpensBehindTheLineAndFollowsTheRunFromThere) {
    PlayAsGuest();
    PlayerRun(game);
    CarCamera::Stage = 7;  // as a replay that was not left through its back button leaves it
    ASSERT_EQ(Memory::ReplayCamera, 5);
    game.Tap("ReplayChangeIcon");
    game.WaitFor("no replay", [] { return Memory::Replay && Memory::vehicle[0] && Memory::iReplay > 5; });
    EXPECT_EQ(CarCamera::Stage, 0);
    EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), Vec3(-4.4f, 3.1f, -17.6f)), 1e-3f);
    std::vector<int> stages{CarCamera::Stage};
    while (Memory::iReplay < Memory::RecordTotalFrames.left - 2) {
        game.Frame();
        if (CarCamera::Stage != stages.back()) stages.push_back(CarCamera::Stage);
    }
    EXPECT_EQ(stages, (std::vector{0, 1, 2, 3, 4, 5})) << "the recording ends at the finish";
}

TEST(WatchOpponent, StandsAtTheWallWhereTheLineThroughBothCarsMeetsIt) {
    // Side by side: the camera stands level with the player's car.
    const std::optional<Vec3> level = CarCamera::WatchPosition({-4.5f, 0, 10}, {4.5f, 0, 10}, Lane::Left);
    ASSERT_TRUE(level);
    EXPECT_FLOAT_EQ(level->x, -7.64f);
    EXPECT_FLOAT_EQ(level->y, 3.62f);
    EXPECT_FLOAT_EQ(level->z, 10);

    // The player leads by 10: the line through both cars meets the wall 3.49 further on, which the camera takes
    // as 10 * (1 - 1.1^-3.49).
    const std::optional<Vec3> ahead = CarCamera::WatchPosition({-4.5f, 0, 20}, {4.5f, 0, 10}, Lane::Left);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->z, 22.83f, 0.01f);
    const std::optional<Vec3> behind = CarCamera::WatchPosition({-4.5f, 0, 20}, {4.5f, 0, 10}, Lane::Right);
    ASSERT_TRUE(behind);
    EXPECT_FLOAT_EQ(behind->x, 7.64f);
    EXPECT_LT(behind->z, 10);

    EXPECT_FALSE(CarCamera::WatchPosition({0, 0, 20}, {0, 0, 10}, Lane::Left)) << "no line meets the wall";
}

}  // namespace
}  // namespace kestrune
