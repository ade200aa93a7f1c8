// Two games race each other through a real server. The guest is a fork of the test's process.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Json.h"
#include "platform/rooms/RoomClient.h"
#include "race/timing/TimeTicketData.h"
#include "race/timing/TimingSystem.h"
#include "support/RealServer.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

constexpr double Speed = 3;
constexpr double LongWait = 600;

using Drive = std::function<void(Driver&)>;

/// Enters a bracket race, as its host in the left lane or as the guest, and reports what that player's slip says.
Json Race(const std::string& url, bool host, float dialIn, const Drive& drive) {
    Driver game({.game = {.server = url, .seed = host ? 1 : 2, .speed = Speed}});
    game.Play(Scripts::CreateAccount(host ? "Ann" : "Bob"));
    game.WaitFor(
        "no lobby", [] { return !Rooms().IsOffline() && Rooms().State() == RoomState::InLobby; }, LongWait);
    MenuDriver::ActivateMain("RaceMenu");
    MenuDriver::UpdateGameSubScreen("Bracket");
    Memory::DialIn = dialIn;
    if (host) {
        RaceRoomParameters room;
        room.lobbyOptions.SetRoomType(RoomType::Bracket);
        room.lobbyOptions.SetTrack(Location::dragstrip);
        room.lobbyOptions.SetTree(TreeType::Sportsman);
        room.lobbyOptions.SetLane(Lane::Left);
        StartRace::NewRace(room);
    } else {
        const auto rooms = [] { return ListedRaces(RoomType::Bracket); };
        game.WaitFor(
            "no room", [&] { return !rooms().empty() && !rooms()[0].options.RoomFull(); }, LongWait);
        StartRace::JoinRace(RoomList::CreateJoinRoomParameters(rooms()[0]), rooms()[0].name);
    }

    drive(game);
    game.WaitFor(
        "no winner", [] { return !Memory::WinnerText.empty(); }, LongWait);
    const TimeTicketData slip = TimeTicketDetailed();
    const Json report{
        {"left", slip.left}, {"right", slip.right}, {"winner", Memory::WinnerText}, {"analysis", Memory::AnalysisText}};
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
    EXPECT_TRUE(report["analysis"].get<std::string>().starts_with("Ann (Left)\n-vs-\nBob (Right)"));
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

}  // namespace
}  // namespace kestrune
