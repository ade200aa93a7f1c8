// Two games race each other through a real server. The guest is a fork of the test's process.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "race/timing/SyncTree.h"
#include "race/timing/TimeTicketData.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "support/RealServer.h"
#include "support/ScriptedPlayer.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

constexpr double Speed = 3;
constexpr double LongWait = 600;

using Drive = std::function<void(Driver&)>;

DriverOptions OptionsFor(const std::string& url, uint64_t seed) {
    return {.game = {.server = url, .seed = seed, .speed = Speed}};
}

void GoToBracketLobby(Driver& game, const std::string& name) {
    game.Play(Scripts::CreateAccount(name));
    game.WaitFor(
        "no lobby", [] { return !Rooms().IsOffline() && Rooms().State() == RoomState::InLobby; }, LongWait);
    MenuDriver::ActivateMain("RaceMenu");
    MenuDriver::UpdateGameSubScreen("Bracket");
}

void HostInLeftLane() {
    RaceRoomParameters room;
    room.lobbyOptions.SetRoomType(RoomType::Bracket);
    room.lobbyOptions.SetTrack(Location::dragstrip);
    room.lobbyOptions.SetTree(TreeType::Sportsman);
    room.lobbyOptions.SetLane(Lane::Left);
    StartRace::NewRace(room);
}

void JoinFirstRoom(Driver& game) {
    const auto rooms = [] { return ListedRaces(RoomType::Bracket); };
    game.WaitFor(
        "no room", [&] { return !rooms().empty() && !rooms()[0].options.RoomFull(); }, LongWait);
    StartRace::JoinRace(RoomList::CreateJoinRoomParameters(rooms()[0]), rooms()[0].name);
}

/// Drives one side of a bracket race, and reports what that player's slip says.
Json Race(const std::string& url, bool host, float dialIn, const Drive& drive) {
    Driver game(OptionsFor(url, host ? 1 : 2));
    GoToBracketLobby(game, host ? "Ann" : "Bob");
    Memory::DialIn = dialIn;
    host ? HostInLeftLane() : JoinFirstRoom(game);

    drive(game);
    game.WaitFor(
        "no winner", [] { return !Memory::WinnerText.empty(); }, LongWait);
    game.Frame();  // in which the winner's lamps come on
    const TimeTicketData slip = TimeTicketDetailed();
    const auto& boards = TimingSystem::instance->fixtures->lanes;
    const auto runningLamps = [&](Lane lane) {
        return std::ranges::count_if(boards[lane].winFlares, [](const auto& lamp) { return lamp->brightness > 0; });
    };
    const Json report{{"left", slip.left},
                      {"right", slip.right},
                      {"winner", Memory::WinnerText},
                      {"analysis", Memory::AnalysisText},
                      {"left speed board", boards.left.sign.speedInMPH->text},
                      {"win lamps", {runningLamps(Lane::Left), runningLamps(Lane::Right)}}};
    game.Wait(3);  // for the last packets to reach the other side
    Pilot(game).Leave();
    game.Expect("ANALYSIS");
    return report;
}

/// Returns the host's report, after checking that the guest's is the same.
Json Duel(PerLane<float> dials, const Drive& host, const Drive& guest) {
    RealServer server({"--speed", std::to_string(Speed)});
    const TemporaryFolder folder;
    const std::filesystem::path guestReport = folder.Path() / "guest.json";
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Shielded("the guest", [&] { ReplaceFile(guestReport, ToText(Race(server.Url(), false, dials.right, guest))); });
        _exit(0);
    }
    const Json report = Race(server.Url(), true, dials.left, host);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(ReadFile(guestReport), ToText(report));
    return report;
}

TEST(Duel, BothSlipsAgreeOnABreakout) {
    const auto pass = [](Driver& game) {
        Pilot(game).Pass(0.5);
        EXPECT_NEAR(TimingSystem::Of(Lane::Right).stageCount - TimingSystem::Of(Lane::Left).stageCount, 2.5, 1e-6);
        game.WaitFor(
            "no two times", [] { return Memory::ETLeft > 0 && Memory::ETRight > 0; }, LongWait);
        game.Frame();
    };
    const Json report = Duel({12.5f, 10}, pass, pass);
    EXPECT_EQ(report["winner"], "BREAKOUT LEFT, WIN RIGHT >>>>");
    EXPECT_EQ(report["left speed board"], "12.50");
    EXPECT_EQ(report["win lamps"], Json::array({0, 1}));
    // The left column's off dial, below its 1/4 mile speed.
    const std::vector<std::string> left = Split(report["left"].get<std::string>(), '\n');
    ASSERT_GE(left.size(), 8u);
    EXPECT_TRUE(left[7].starts_with("-")) << report["left"];
    EXPECT_TRUE(report["analysis"].get<std::string>().starts_with("Ann (Left)\n-vs-\nBob (Right)"));
}

/// A guest's game that hangs from the moment the start time is known until the host has left the line, as it does
/// while it takes a picture of a large screen, still sees the race that the host ran.
TEST(Duel, BothSlipsAgreeWhenTheGuestIsHeldUpOverTheStart) {
    const TemporaryFolder folder;
    const std::filesystem::path launched = folder.Path() / "launched";
    const auto host = [&](Driver& game) {
        Pilot pilot(game);
        pilot.WaitForCar();
        pilot.Burnout();
        pilot.Stage();
        pilot.Launch(0.5);
        game.WaitFor(
            "no launch", [] { return !TimingSystem::Of(Lane::Left).staged; }, LongWait);
        ReplaceFile(launched, "");
        pilot.RunToFinish();
        pilot.Stop();
        game.WaitFor(
            "no two times", [] { return Memory::ETLeft > 0 && Memory::ETRight > 0; }, LongWait);
    };
    const auto guest = [&](Driver& game) {
        Pilot pilot(game);
        pilot.WaitForCar();
        pilot.Burnout();
        pilot.Stage();
        game.WaitFor(
            "no start time", [] { return SyncTree::startTime > 0; }, LongWait);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(600);
        while (!std::filesystem::exists(launched)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the host never left the line");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pilot.Launch(0.5);
        // However long it hung, its trees count from no later than a step after the shared start time.
        const double treeStart = TimingSystem::Of(Memory::Lane).stageCount;
        if (treeStart > SyncTree::startTime + Time::PhysicsStep + 1e-6)
            throw std::runtime_error(
                fmt::format("the tree counted from {}, the start time was {}", treeStart, SyncTree::startTime));
        pilot.RunToFinish();
        pilot.Stop();
    };
    const Json report = Duel({8, 8}, host, guest);
    EXPECT_TRUE(report["winner"].get<std::string>().starts_with("<<<< WIN LEFT BY")) << report["winner"];
    EXPECT_FALSE(Contains(report["analysis"].get<std::string>(), "Foul")) << report["analysis"];
    // The guest's reaction counts from the green that both trees showed at one room time, though his showed it late:
    // he let go of his brake only once the host had left the beam, and his green was at most a step after the host's,
    // so he left it later after the green than the host did. Had his tree counted from the moment his game went on,
    // his green would have come seconds after the host's launch, and the two reactions would be alike.
    const auto reaction = [&](const char* lane) { return std::stof(Split(report[lane].get<std::string>(), '\n')[1]); };
    EXPECT_GT(reaction("right"), reaction("left") + Time::PhysicsStep) << report;
}

TEST(Duel, IsLostByAPlayerWhoNeverStages) {
    const auto pass = [](Driver& game) { Pilot(game).Pass(0.5); };
    const auto watch = [](Driver& game) {
        game.WaitFor(
            "no time", [] { return Memory::ETLeft > 0; }, LongWait);
        game.Frame();
    };
    const Json report = Duel({10, 10}, pass, watch);
    EXPECT_TRUE(report["analysis"].get<std::string>().ends_with(
        "Right Lane Did Not Stage Giving the Automatic Win to the Left Lane"));
}

TEST(Duel, SendsAGuestWithoutACarAwayAndWaitsForAnother) {
    RealServer server({"--speed", std::to_string(Speed)});
    Driver game(OptionsFor(server.Url(), 1));
    GoToBracketLobby(game, "Ann");
    HostInLeftLane();
    game.Expect("Waiting On Competitor...", LongWait);

    ScriptedPlayer guest(NetworkDialer("127.0.0.1", server.Port(), Speed), Time::Real);
    const auto waitFor = [&](const char* what, auto condition) {
        game.WaitFor(
            what, [&] { return guest.Step(), condition(); }, LongWait);
    };
    guest.client.Connect(Format(Memory::onlineVersion, "0.00"));
    waitFor("no listed room", [&] { return !guest.client.RoomList().empty(); });
    guest.client.JoinRoom(Rooms().CurrentRoom()->name);
    waitFor("no entry", [&] { return guest.client.InRoom() && !Rooms().CurrentRoom()->open; });

    guest.client.CreateObject("Places/_Garage", {}, {}, {});
    guest.client.Call("KickPlayer", Rooms().LocalPlayerId());
    waitFor("no kick", [&] { return Contains(Join(guest.TakeHeard(), ","), "KickPlayer from"); });
    EXPECT_FALSE(World::Find("OrbitTarget"));
    ASSERT_TRUE(Rooms().InRoom());
    EXPECT_TRUE(Rooms().CurrentRoom()->open);
    EXPECT_FALSE(CurrentLobbyOptions()->RoomFull());
    EXPECT_TRUE(Memory::LockedCar);
}

}  // namespace
}  // namespace kestrune
