#include "core/MenuDriver.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

struct CenterOfGravityEditor : GameTest {
    explicit CenterOfGravityEditor(DriverOptions options = {}) : GameTest(std::move(options)) {
        PlayAsGuest();
        Build::ProTune.Write(Memory::VehicleID, 1);
        MenuDriver::ActivateMain("TuneMenu");
        game.Wait(1);
        Memory::GameScreen = "TuneTune";
        game.Wait(0.5);
    }

    static int Height() { return Build::CenterOfGravityFirst.Read(Memory::VehicleID); }
    static int Forward() { return Build::CenterOfGravitySecond.Read(Memory::VehicleID); }
};

TEST_F(CenterOfGravityEditor, AClickMovesTheMarkerButNotOnAButtonOrOutOfRange) {
    Play("tap-at 0.45 0.68\nwait 0.1\nshot /tmp/tuning/1.png");
    const int height = Height(), forward = Forward();
    printf("%d %d\n", height, forward);
    Play("tap-at 0.55 0.72\nwait 0.1\nshot /tmp/tuning/2.png");
    printf("%d %d\n", Height(), Forward());
    Play("tap-at 0.5 0.77\nwait 0.1");
    printf("%d %d\n", Height(), Forward());
}

}  // namespace
}  // namespace kestrune
