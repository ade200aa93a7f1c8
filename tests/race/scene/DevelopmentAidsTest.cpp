/*
 * Checks that a newly added RT_Handler raises the target frame rate from 30 to 60 within its first
 * frame.
 */
#include "platform/device/Quality.h"
#include "platform/scene/Object.h"
#include "race/scene/DevelopmentAids.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

TEST(ReactionTimeProbe, AsksForSixtyFramesASecondWhenItStarts) {
    Driver game;
    Graphics::SetTargetFrameRate(30);
    Object::Create("Probe").Add<RT_Handler>();
    game.Frame();
    EXPECT_EQ(Graphics::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace kestrune
