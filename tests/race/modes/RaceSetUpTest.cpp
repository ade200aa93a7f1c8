/*
 * Presses through each race set-up screen as a guest and checks that the right scene loads with
 * the right race settings. Each row of a table is one test: its script is played, the scene is
 * awaited, and then the row's check reads the settings left in Memory. A separate test covers the
 * room name of a player without a lane.
 */
#include <functional>

#include "online/rooms/StartRace.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

/// What a set-up screen is pressed through, the scene that its room leads to, and what the race was given.
struct SetUp {
    const char* name;
    const char* presses;
    const char* scene;
    // Runs once the scene has loaded, so it sees the settings as the race got them.
    std::function<void()> check;
};

// The other lane must be 0, so a dial-in written to both lanes, or to the wrong one, fails.
void ExpectOwnDialInOnly() {
    EXPECT_EQ(Memory::Dial[Memory::Lane], Memory::DialIn);
    EXPECT_EQ(Memory::Dial[Opposite(Memory::Lane)], 0);
}

/// A solo room is named by its letter and the player's lane.
void ExpectRoomOf(char letter) {
    // The first four characters are the letter, the lane's letter and "00", as in "XN00" for 'X'
    // without a lane.
    EXPECT_EQ(StartRace::GetRoomName().substr(0, 4), fmt::format("{}{}00", letter, LetterOf(Memory::Lane)));
}

// Buttons that show a setting are tapped by their present text, so each script also checks the
// order of the choices. LEFT and RIGHT choose the lane and start the race in one press. The script
// with "(Easy)" needs its own raw string delimiter, as a bracket followed by a quote would end it
// early.
const SetUp SetUps[] = {
    {"SimpleTestAndTune", R"(tap "Blank"
                             tap "StartButton")",
     "_Track_v2",
     [] {
         EXPECT_EQ(Memory::TreeIndex, TreeType::Sportsman);
         EXPECT_EQ(Memory::testTuneDistance, Distance::QuarterMile);
         EXPECT_FALSE(Memory::LockedCar);
     }},
    {"CityEighthOnTheProTree", R"(tap "Blank"
                                  tap "Blank"
                                  tap "Location   Dragstrip"
                                  tap "Location   The Rock"
                                  tap "Tree   Sportsman"
                                  tap "1/8 Mile"
                                  tap "RIGHT")",
     "_City",
     [] {
         EXPECT_EQ(Memory::Lane, Lane::Right);
         EXPECT_EQ(Memory::TreeIndex, TreeType::Pro);
         EXPECT_EQ(Memory::testTuneDistance, Distance::EighthMile);
         // Two taps lead from Dragstrip over The Rock to the city.
         EXPECT_EQ(Memory::TestTrackIndex, 3);
     }},
    {"SecondStrip", R"(tap "Blank"
                       tap "Blank"
                       tap "Location   Dragstrip"
                       tap "LEFT")",
     "_Track_2", [] { EXPECT_EQ(Memory::Lane, Lane::Left); }},
    {"FreeRoam", R"(tap "Blank"
                    tap "Blank"
                    tap "Swap"
                    tap "Swap"
                    tap "Swap"
                    expect "Location   Free Roam"
                    tap "LEFT")",
     "_CityFreeRoam", [] { EXPECT_TRUE(Memory::freeRoam); }},
    {"HardComputer", R"s(tap "MenuNext"
                        tap "Blank"
                        tap "Class   Street (Easy)"
                        tap "Swap"
                        expect "$1000 / Pass"
                        tap "StartButton")s",
     "_Track_v2",
     [] {
         // Two steps up from Easy.
         EXPECT_EQ(Memory::Difficulty, 2);
         EXPECT_TRUE(Memory::LockedCar);
         ExpectOwnDialInOnly();
     }},
    {"License", R"(tap "MenuNext"
                   tap "MenuNext"
                   tap "Blank"
                   tap "StartButton")",
     "_Track_v2", [] { ExpectRoomOf('C'); }},
    {"StreetCareer", R"(tap "MenuNext"
                        tap "MenuNext"
                        tap "MenuNext"
                        tap "Blank"
                        tap "StartButton"
                        tap "ENTER")",
     "_City",
     [] {
         ExpectRoomOf('D');
         // The opponent is the first entry of the first round.
         EXPECT_EQ(Memory::CompetitorName, Memory::Round1.at(0));
         ExpectOwnDialInOnly();
     }},
};

class RaceSetUp : public GameTest, public testing::WithParamInterface<SetUp> {};

TEST_P(RaceSetUp, CreatesItsRoomAndLoadsItsScene) {
    PlayAsGuest();
    game.Tap("RaceIconMainNew");
    Play(GetParam().presses);
    const std::string scene = GetParam().scene;
    // The room is answered and the scene loaded in later frames, so the check has to wait for
    // them.
    game.WaitFor(scene, [&scene] { return Scenes::Current() == scene; });
    GetParam().check();
}

// Has to stand below the table, which it reads during start-up. The row's name becomes part of the
// test's name and so must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Modes, RaceSetUp, testing::ValuesIn(SetUps),
                         [](const testing::TestParamInfo<SetUp>& info) { return info.param.name; });

// A lane's name is empty for no lane, but a room name still needs its letter.
TEST_F(GameTest, ASoloRoomWithoutALaneIsMarkedN) {
    PlayAsGuest();
    Memory::Lane = Lane::None;
    StartRace::CreateSoloRoom('X', "Tester");
    EXPECT_EQ(StartRace::GetRoomName().substr(0, 10), "XN00Tester");
}

}  // namespace
}  // namespace kestrune
