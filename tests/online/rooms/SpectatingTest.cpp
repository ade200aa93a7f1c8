// What a spectator sees of the race that he watches, whatever mode he last chose himself.
#include "driver/RaceEntry.h"
#include "online/rooms/Spectating.h"
#include "platform/scene/World.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class Spectating : public GameTest {
protected:
    /// The boards at the start line, once the timing has looked at the dial-ins again.
    std::string DialBoards(RoomType watched) {
        Memory::isSpectating = true;
        Memory::raceTypeSelection = watched;
        Memory::Dial = {11.5f, 10};
        TimingSystem::instance->IsDialInDisplayInit = false;
        game.Wait(0.1);
        const auto& lanes = TimingSystem::instance->fixtures->lanes;
        return lanes.left.dialIn->text + " " + lanes.right.dialIn->text;
    }
};

TEST_F(Spectating, TheDialBoardsFollowTheWatchedRoom) {
    PlayAsGuest();
    EnterRace(game, {.mode = "HeadsUp"});
    const std::pair<RoomType, std::string> cases[] = {
        {RoomType::Bracket, "11.50 10.00"}, {RoomType::HeadsUp, "0.00 0.00"}, {RoomType::BigWheel, "---- ----"}};
    for (const auto& [watched, shown] : cases) EXPECT_EQ(DialBoards(watched), shown) << static_cast<int>(watched);
}

/// The helmet's frame goes with the race camera kept from his own races, watching or racing.
TEST_F(Spectating, SeesTheHelmetFrameOfHisOwnCameraView) {
    PlayAsGuest();
    EnterRace(game, {.mode = "HeadsUp"});
    Memory::isSpectating = true;
    Memory::CameraView = 3;
    game.Wait(0.1);
    EXPECT_EQ(std::ranges::count(game.VisibleWidgets(), "HelmetView", [](auto* w) { return w->style->name; }), 2);
}

/// On a wide phone the spectator's buttons, whose heights follow the screen's width, stay on the screen.
class WideSpectating : public GameTest {
protected:
    WideSpectating() : GameTest({.game = {.width = 2400, .height = 1080, .seed = 1}}) {}
};

TEST_F(WideSpectating, TheShowHideButtonStaysWhole) {
    PlayAsGuest();
    EnterRace(game, {.mode = "HeadsUp"});
    Memory::isSpectating = true;
    World::Find("Spectator")->Get<SpectatorDisplays>()->SetEnabled(true);
    game.Wait(0.1);
    const Widget* button = game.FindButton("Show/Hide");
    ASSERT_TRUE(button) << game.DescribeWidgets();
    const Rect rect = button->transform.Bounds(button->rect);  // before the screen cuts it
    EXPECT_LE(rect.y + rect.height, 1080.5f);
    EXPECT_GT(rect.y, 0.8f * 1080);
}

}  // namespace
}  // namespace kestrune
