// Which cars a race scene starts with, where they stand and what they carry.
#include "carbuild/Build.h"
#include "core/MenuDriver.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "race/scene/OpponentCars.h"
#include "store/GoldMenu.h"
#include "support/GameTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

// Enter starts a real race scene, a test reads the cars there, and Leave returns to the garage. A
// test that runs several races must call Leave, or leave by other means, before the next Enter,
// whose wait would otherwise be met at once by the old scene and the old car.
class RaceSetUp : public GameTest {
protected:
    void SetUp() override { PlayAsGuest(); }

    /// Hosts a race on the first strip, and returns once the player's car stands there.
    void Enter(const char* mode, RoomType type, Lane lane, bool replay = false) {
        MenuDriver::ActivateMain("RaceMenu");
        MenuDriver::UpdateGameSubScreen(mode);
        RaceRoomParameters room{.ReplayRace = replay};
        room.lobbyOptions.SetRoomType(type);
        room.lobbyOptions.SetTrack(Location::dragstrip);
        room.lobbyOptions.SetTree(TreeType::Sportsman);
        room.lobbyOptions.SetLane(lane);
        StartRace::NewRace(room);
        game.WaitFor("no race scene", [] { return Scenes::Current() == "_Track_v2" && Memory::vehicle[0]; });
        // The condition above covers the player's slot but not a second car, which tests count and
        // read as soon as this returns.
        game.Wait(0.1);
    }

    void Leave() {
        Rooms().LeaveRoom();
        game.WaitFor("no menu scene", [] { return Scenes::Current() == "_Garage"; });
    }

    // Searches the scene by tag instead of reading Memory::vehicle, so the count reflects the
    // objects that stand on the track.
    static std::vector<Handle<Vehicle>> Cars() {
        std::vector<Handle<Vehicle>> cars;
        for (const Handle<Object>& car : World::FindAllByTag("PlayerVehicle")) cars.push_back(car->Get<Vehicle>());
        return cars;
    }
};

TEST_F(RaceSetUp, PutsTheComputerInTheOtherLaneWithThePlayersPlateAndPower) {
    Memory::Difficulty = 2;
    Memory::DialIn = 9.87f;
    Enter("Computer", RoomType::VsComputer, Lane::Right);
    ASSERT_EQ(Cars().size(), 2u);
    const Vehicle& player = *Memory::vehicle[0];
    const Vehicle& computer = *Memory::vehicle[1];
    // The right lane lies at positive x and the left at negative x, so the signs show that the two
    // cars did not land in one lane.
    EXPECT_GT(player.Owner().Position().x, 0);
    EXPECT_LT(computer.Owner().Position().x, 0);
    EXPECT_EQ(player.DialIn, 9.87f);
    EXPECT_FALSE(Memory::LockedCar);

    // A fresh player always meets the first opponent first.
    EXPECT_EQ(computer.VehicleID.substr(0, 2), "01");
    // The opponent brings its own dial-in, unlike the plate and horsepower below, which must equal
    // the player's.
    EXPECT_EQ(computer.DialIn, 7.15f);
    EXPECT_EQ(computer.UserName, "Computer");
    EXPECT_EQ(computer.SideWindowSticker, "Computer");
    EXPECT_EQ(computer.RearSticker, "Computer");
    EXPECT_EQ(computer.PlateID, Memory::PlateID);
    EXPECT_EQ(computer.Horsepower, Memory::Horsepower);
    EXPECT_EQ(computer.Class, 0);
    EXPECT_TRUE(computer.IsComputer());
}

TEST_F(RaceSetUp, ReplaysAnOpponentOnlyWhenOneCame) {
    // Replay is asked for, but with no competitor build there is nothing to put in the second
    // lane.
    Memory::CompetitorVehicleID.clear();
    Enter("Bracket", RoomType::Bracket, Lane::Left, true);
    EXPECT_EQ(Cars().size(), 1u);
    Leave();

    Memory::CompetitorVehicleID = ComputerCars[3].build;
    Enter("Bracket", RoomType::Bracket, Lane::Left, true);
    ASSERT_EQ(Cars().size(), 2u);
    const Vehicle& opponent = *Memory::vehicle[1];
    EXPECT_EQ(opponent.UserName, "Computer");
    // A replayed opponent keeps the computer's name but gets no window sticker, unlike the one in
    // a race against the computer.
    EXPECT_EQ(opponent.SideWindowSticker, "");
    EXPECT_EQ(opponent.VehicleID, ComputerCars[3].build);
    EXPECT_GT(opponent.Owner().Position().x, 0);
    Leave();

    // The test does not clear the competitor's build here, yet a practice replay still has one
    // car.
    Enter("TandT", RoomType::Practice, Lane::Left, true);
    EXPECT_EQ(Cars().size(), 1u);
}

TEST_F(RaceSetUp, RunsAClassRaceInTheCarEnteredForThatClass) {
    // The added car takes index 1 beside the guest's own at 0; the cases that expect index 1
    // depend on it.
    ASSERT_TRUE(GoldMenu::AddVehicle({.VehicleID = std::string(ComputerCars[4].build)}, false));
    Memory::Garage->backupCarID.UltraStreet = 1;
    Memory::BattleSetup = "20110001----";
    const struct {
        const char* mode;
        int currentClass;
        int carIndex;
    } cases[] = {{"Battle", 1, 0}, {"Battle", 3, 1}, {"Ultra Street Qualifying", 1, 1}, {"TandT", 3, 0}};
    // Battle changes to the backup car for class 3 but not for class 1. Ultra Street Qualifying
    // changes even with class 1, and TandT stays with car 0 even with class 3.
    for (const auto& [mode, currentClass, carIndex] : cases) {
        // A case may end on car 1, so each one starts again from car 0. Class is set after the
        // load, so that loading cannot replace it.
        Memory::CarIndex = 0;
        GoldMenu::Loadvehicle();
        Memory::Class = currentClass;
        Enter(mode, RoomType::Practice, Lane::Left);
        EXPECT_EQ(Memory::CarIndex, carIndex) << mode << " " << currentClass;
        // Guards against the index moving while the previously loaded car still stands on the
        // track.
        EXPECT_EQ(Memory::vehicle[0]->VehicleID, Memory::VehicleID) << mode;
        Leave();
    }
}

/// Each opponent that the computer finishes a race with opens the way to the next ones.
TEST_F(RaceSetUp, WidensTheComputersFieldAsThePlayerMeetsOpponentsWhoHaveRaced) {
    Memory::Difficulty = 2;
    std::vector<int> bodies;
    for (const int race : {0, 1, 2}) {
        Enter("Computer", RoomType::VsComputer, Lane::Left);
        bodies.push_back(Build::Body.Read(Memory::CompetitorVehicleID));
        const int known = Memory::maxComputerOpponentIndexWithRecordedRuns;
        if (race == 0) {
            EXPECT_EQ(bodies[0], 1);
            EXPECT_EQ(known, 0);
        } else if (race == 1) {
            EXPECT_EQ(known, 1);
            // A bound and not an exact body, because the second opponent may be body 1 again or
            // body 2.
            EXPECT_LE(bodies[1], 2);
        } else {
            const bool metTheFirstAgain = bodies[1] == 1;
            // What is open depends on the second draw: bodies 1, 1 raise the count to 2 and allow
            // a body up to 4, while 1, 2 leave it at 1 and the limit at 2.
            EXPECT_EQ(known, metTheFirstAgain ? 2 : 1);
            EXPECT_LE(bodies[2], metTheFirstAgain ? 4 : 2);
        }
        Play("pass 0.05\nleave");
    }
}

}  // namespace
}  // namespace kestrune
