#include <gtest/gtest.h>

#include "race/scene/CarCamera.h"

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
        {3, -25.5f, 0, false, 0},  // back behind the burnout box
        {0, -10, 0, true, 1},     {1, 0, 0.5f, true, 2},  {2, 0, 2, true, 3},
        {3, 10, 0.5f, true, 3},  // a launched car that slows down again
        {0, 20, 10, false, 0},   // launched without staging: nothing until it is away from the line
        {0, 35, 10, false, 4},    {4, 250, 10, false, 5}, {4, 300, 4, false, 4},
        {5, 500, 0, false, 6},    {6, 850, 0, false, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CarCamera::NextStage(c.stage, c.z, c.speed, c.staged), c.next)
            << "from " << c.stage << " at " << c.z << ", " << c.speed;
    }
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
