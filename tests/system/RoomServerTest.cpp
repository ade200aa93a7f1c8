#include "server/rooms/RoomServer.h"

#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "support/LossyRelay.h"
#include "support/ScriptedPlayer.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

class RoomServerTest : public testing::Test {
protected:
    ScriptedPlayer& Dial(int port, const std::string& name) {
        ScriptedPlayer& player = players.emplace_back(NetworkDialer("127.0.0.1", port), [] { return 0.0; });
        player.client.SetPlayerName(name);
        player.client.Connect("1");
        return player;
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (; !done() && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
            for (ScriptedPlayer& player : players) player.Step();
        }
        return done();
    }

    std::optional<RoomServer> server{std::in_place, "127.0.0.1", 0};
    std::list<ScriptedPlayer> players;
};

TEST_F(RoomServerTest, ALateJoinerGetsBothCarsAndAKilledMasterIsReplaced) {
    std::optional<LossyRelay> mastersLine(server->Port());
    const LossyRelay line(server->Port());
    ScriptedPlayer &a = Dial(mastersLine->Port(), "A"), &b = Dial(line.Port(), "B"), &c = Dial(line.Port(), "C");

    a.client.CreateRoom("Race", {.maxPlayers = 12});
    ASSERT_TRUE(RunUntil([&] { return a.client.InRoom() && !b.client.RoomList().empty(); }));
    const ViewId carA = a.CreateCar();
    b.client.JoinRoom("Race");
    ASSERT_TRUE(RunUntil([&] { return b.cars.contains(carA); }));
    const ViewId carB = b.CreateCar();
    ASSERT_TRUE(RunUntil([&] { return a.cars.contains(carB); }));

    c.client.JoinRoom("Race");
    ASSERT_TRUE(RunUntil([&] { return c.packetsRead[carA] > 10 && c.packetsRead[carB] > 10; }));

    // A killed device leaves only silence, so the server gives up on it when the link times out after 5 s. Its last
    // unanswered packet may have left a little before the cut.
    const auto cut = std::chrono::steady_clock::now();
    mastersLine.reset();
    ASSERT_TRUE(RunUntil([&] { return b.client.IsMaster() && !c.cars.contains(carA) && a.client.IsOffline(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - cut, 4s);
    EXPECT_THAT(c.TakeHeard(), Contains("track:master B"));
    EXPECT_THAT(a.TakeHeard(), Contains("track:connection failed"));
}

TEST_F(RoomServerTest, TwoJoinOrCreatesOfOneNameMeet) {
    ScriptedPlayer &a = Dial(server->Port(), "A"), &b = Dial(server->Port(), "B");
    for (ScriptedPlayer& player : players) player.client.JoinOrCreateRoom("Round1P3Bracket Race", {.maxPlayers = 2});
    const auto hasCompany = [](ScriptedPlayer& player) {
        return player.client.InRoom() && player.client.CurrentRoom()->playerCount == 2;
    };
    ASSERT_TRUE(RunUntil([&] { return hasCompany(a) && hasCompany(b); }));
    EXPECT_NE(a.client.IsMaster(), b.client.IsMaster());
}

TEST_F(RoomServerTest, AStoppedServerEndsInOfflineMode) {
    const int port = server->Port();
    ScriptedPlayer& a = Dial(port, "A");
    ASSERT_TRUE(RunUntil([&] { return a.client.State() == RoomState::InLobby; }));
    server.reset();
    ScriptedPlayer& b = Dial(port, "B");
    ASSERT_TRUE(RunUntil([&] { return a.client.IsOffline() && b.client.IsOffline(); }));
    EXPECT_THAT(a.TakeHeard(), testing::ElementsAre("menu:connection failed", "menu:disconnected"));
    EXPECT_THAT(b.TakeHeard(), testing::ElementsAre("menu:connect failed", "menu:disconnected"));
}

}  // namespace
}  // namespace kestrune
