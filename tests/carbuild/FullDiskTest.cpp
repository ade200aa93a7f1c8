#include <sys/resource.h>

#include <csignal>

#include "platform/device/Preferences.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

/// A file size limit of the test's own process stands in for a full disk: every write then fails as it would there,
/// with the server's database and the preferences alike.
class FullDisk : public GameTest {
protected:
    void SetUp() override {
        PlayAsGuest();
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &room_);
    }

    void TearDown() override { Fill(false); }

    void Fill(bool full) {
        const rlimit none{0, room_.rlim_max};
        setrlimit(RLIMIT_FSIZE, full ? &none : &room_);
    }

private:
    rlimit room_{};
};

TEST_F(FullDisk, APurchaseThatCannotBeSavedIsToldOnScreenOnceUntilThereIsRoomAgain) {
    game.WaitFor("the opening cash to be stored", [&] { return StoredBalances().cash == Memory::OpeningCash; });
    Fill(true);
    Play(R"(tap "GarageIcon"
        tap "EngineIcon"
        tap "EngineNextIcon"
        tap "ExhaustIcon"
        tap "RightArrow"
        tap "Purchase"
        expect "no room left on this device")");
    EXPECT_TRUE(Preferences::LacksSpace());
    Play(R"(tap "OK"
        wait 3
        expect-not "no room left")");

    Fill(false);
    game.WaitFor("a save that finds room", [] { return !Preferences::LacksSpace(); });
    game.Frame();  // the game sees the room, as it would before a player could buy again
    Fill(true);
    EXPECT_TRUE(Memory::SubtractModCash(100));
    Play(R"(expect "no room left on this device")");
}

}  // namespace
}  // namespace kestrune
