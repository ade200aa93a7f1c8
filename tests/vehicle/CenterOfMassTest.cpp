/*
 * Opens the tuning screen as a guest and taps at fractions of the screen, then reads the two
 * centre-of-gravity figures back out of the build string. The tests check where a tap puts the
 * marker, and that a tap out of range or on a button moves nothing.
 */
#include "core/MenuDriver.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Object.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

struct CenterOfGravityEditor : GameTest {
    CenterOfGravityEditor() {
        PlayAsGuest();
        Build::ProTune.Write(Memory::VehicleID, 1);
        MenuDriver::ActivateMain("TuneMenu");
        game.Wait(1);
        Memory::GameScreen = "TuneTune";
        game.Wait(3);
    }

    void Click(float x, float y) { Play(fmt::format("tap-at {} {}\nwait 0.5", x, y)); }
    static int Height() { return Build::CenterOfGravityFirst.Read(Memory::VehicleID); }
    static int Forward() { return Build::CenterOfGravitySecond.Read(Memory::VehicleID); }
};

TEST_F(CenterOfGravityEditor, ItsWholeRangeLiesAboveTheBottomBar) {
    Click(0.34f, 0.47f);
    EXPECT_NEAR(Height(), 245, 4);
    EXPECT_NEAR(Forward(), 109, 4);
    Click(0.6f, 0.7f);
    // The figures expected below are still those of the tap before.
    Click(0.9f, 0.6f);  // out of range
    EXPECT_NEAR(Height(), 153, 3);
    EXPECT_NEAR(Forward(), 293, 4);
}

TEST_F(CenterOfGravityEditor, APressOnAButtonLeavesTheMarkerAlone) {
    struct Cover : Component {
        void OnGui(Gui& gui) override {
            gui.Use("GUI_Tune", 2);
            gui.Button(At(0.34f, 0.5f, 0.15f, 0.1f), "PartsButton");
        }
    };
    Object::Create("Cover").Add<Cover>();
    game.Wait(0.1);
    // Comparing the whole string catches a change to any other part of the build too.
    const std::string before = Memory::VehicleID;
    Click(0.4f, 0.55f);
    EXPECT_EQ(Memory::VehicleID, before);
}

}  // namespace
}  // namespace kestrune
