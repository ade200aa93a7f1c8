#include "platform/scene/Time.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

int PhysicsStepsOfFrame(double seconds) {
    Time::BeginFrame(seconds);
    int steps = 0;
    while (Time::NextPhysicsStep()) ++steps;
    return steps;
}

// A stalled frame moves the game on by a third of a second, 20 steps, and no more, or catching up would stall the
// next frame too; a frame just shorter than that loses nothing. Real time counts the whole stall.
TEST(Time, AStalledFrameMovesTheGameByAThirdOfASecondAtMost) {
    const struct {
        double frame;
        int steps;
        double advance;
    } cases[] = {{1.0 / 60, 1, 1.0 / 60}, {0.3, 18, 0.3}, {5.0, 20, 1.0 / 3}};
    double now = 0, real = 0;
    for (const auto& [frame, steps, advance] : cases) {
        EXPECT_EQ(PhysicsStepsOfFrame(frame), steps) << frame;
        now += advance;
        real += frame;
        EXPECT_NEAR(Time::Now(), now, 1e-12) << frame;
        EXPECT_DOUBLE_EQ(Time::Real(), real) << frame;
    }
}

}  // namespace
}  // namespace kestrune
