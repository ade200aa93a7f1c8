#include "server/rooms/RoomServer.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>

#include <list>
#include <thread>

#include "support/LossyRelay.h"
#include "support/ScriptedPlayer.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

constexpr auto Patience = 60s;

/// Steps the players until `done`, or for a minute at most.
[[nodiscard]] bool StepUntil(const std::function<bool()>& done, const std::vector<ScriptedPlayer*>& players) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (; !done() && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
        for (ScriptedPlayer* player : players) player->Step();
    }
    return done();
}

ScriptedPlayer& Dial(std::list<ScriptedPlayer>& players, int port, const std::string& name) {
    ScriptedPlayer& player = players.emplace_back(NetworkDialer("127.0.0.1", port), [] { return 0.0; });
    player.client.SetPlayerName(name);
    player.client.Connect("1");
    return player;
}

/// A master on a device of its own: a process that creates "Race" and a car in it, and is killed as a crash would.
class MasterDevice {
public:
    explicit MasterDevice(int port) {
        int ready[2];
        if (pipe(ready) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start the master's device");
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            Play(port, ready[1]);
        }
        close(ready[1]);
        const bool told = read(ready[0], &car_, sizeof car_) == sizeof car_;
        close(ready[0]);
        if (!told) throw std::runtime_error("the master made no room");
    }
    ~MasterDevice() { Kill(); }

    ViewId Car() const { return car_; }

    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    /// Tells the parent its car's view, then plays on until it is killed.
    [[noreturn]] static void Play(int port, int ready) {
        std::list<ScriptedPlayer> players;
        ScriptedPlayer& a = Dial(players, port, "A");
        a.client.CreateRoom("Race", {.maxPlayers = 12});
        if (!StepUntil([&] { return a.client.InRoom(); }, {&a})) _exit(1);
        const ViewId car = a.CreateCar();
        if (write(ready, &car, sizeof car) != sizeof car) _exit(1);
        for (;; std::this_thread::sleep_for(10ms)) a.Step();
    }

    pid_t pid_ = 0;
    ViewId car_ = 0;
};

class RoomServerTest : public testing::Test {
protected:
    ScriptedPlayer& Dial(int port, const std::string& name) { return kestrune::Dial(players, port, name); }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& done) {
        std::vector<ScriptedPlayer*> all;
        for (ScriptedPlayer& player : players) all.push_back(&player);
        return StepUntil(done, all);
    }

    std::optional<RoomServer> server{std::in_place, "127.0.0.1", 0};
    std::list<ScriptedPlayer> players;
};

TEST_F(RoomServerTest, ALateJoinerGetsBothCarsAndAKilledMasterIsReplaced) {
    const LossyRelay line(server->Port());
    std::optional<MasterDevice> a(std::in_place, line.Port());
    ScriptedPlayer &b = Dial(line.Port(), "B"), &c = Dial(line.Port(), "C");

    ASSERT_TRUE(RunUntil([&] { return !b.client.RoomList().empty(); }));
    b.client.JoinRoom("Race");
    ASSERT_TRUE(RunUntil([&] { return b.cars.contains(a->Car()); }));
    const ViewId carA = a->Car(), carB = b.CreateCar();

    c.client.JoinRoom("Race");
    ASSERT_TRUE(RunUntil([&] { return c.packetsRead[carA] > 10 && c.packetsRead[carB] > 10; }));
    EXPECT_EQ(c.cars.at(carA), b.cars.at(carA));

    // A killed device leaves only silence, so the server gives up on it when the link times out after 5 s. Its last
    // unanswered packet may have left a little before the kill.
    const auto killed = std::chrono::steady_clock::now();
    a.reset();
    ASSERT_TRUE(RunUntil([&] { return b.client.IsMaster() && !c.cars.contains(carA) && !b.cars.contains(carA); }));
    EXPECT_GE(std::chrono::steady_clock::now() - killed, 4s);
    EXPECT_THAT(c.TakeHeard(), Contains("track:master B"));
    ASSERT_TRUE(c.client.InRoom());
    EXPECT_EQ(c.client.CurrentRoom()->playerCount, 2);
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
