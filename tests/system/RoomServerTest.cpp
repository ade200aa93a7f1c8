#include "server/rooms/RoomServer.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"
#include "platform/rooms/wire/Enet.h"

#include "support/LossyRelay.h"
#include "support/ScriptedPlayer.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

constexpr auto Patience = 60s;

/// Steps the players until `done`, or for a minute at most.
[[nodiscard]] bool StepUntil(const std::function<bool()>& done, const std::vector<ScriptedPlayer*>& players,
                             std::chrono::seconds patience = Patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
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

/// Well-formed connects from many ports of another loopback address, spread over half a second, none of whose answers
/// is ever acknowledged.
class ConnectFlood {
public:
    ConnectFlood(int port, int ports, int connectsPerPort) {
        constexpr int Batch = 200;
        const ENetAddress server = *Enet::Resolve("127.0.0.1", port);
        const ENetAddress stranger = *Enet::Resolve("127.0.0.2", 0);
        for (int i = 0; i < ports; ++i) {
            hosts_.push_back(Enet::OpenHost(&stranger, ENET_PROTOCOL_MAXIMUM_PEER_ID));
            enet_socket_set_option(hosts_.back()->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
        }
        const auto start = std::chrono::steady_clock::now();
        const int batches = ports * connectsPerPort / Batch;
        for (int batch = 0; batch < batches; ++batch) {
            ENetHost& host = *hosts_[batch % ports];
            for (int k = 0; k < Batch; ++k) Dial(host, server);
            enet_host_flush(&host);
            std::this_thread::sleep_until(start + 500ms * (batch + 1) / batches);
        }
    }

    int Sent() const {
        int sent = 0;
        for (const Enet::Host& host : hosts_) sent += static_cast<int>(host->totalSentPackets);
        return sent;
    }

private:
    /// From the next slot of the host, which forgets the one that it dialled before from there.
    static void Dial(ENetHost& host, const ENetAddress& server) {
        if (enet_host_connect(&host, &server, Enet::ChannelCount, 0)) return;
        enet_host_flush(&host);
        for (ENetPeer& slot : std::span(host.peers, host.peerCount)) enet_peer_reset(&slot);
        enet_host_connect(&host, &server, Enet::ChannelCount, 0);
    }

    std::vector<Enet::Host> hosts_;
};

/// Waves of well-formed connects from many loopback addresses, each within the limit of pending connects that an
/// address has, sent on a thread of their own while this lives. None of their answers is ever acknowledged.
class ManyAddressFlood {
public:
    ManyAddressFlood(int port, int addresses, int connectsPerAddress, std::chrono::milliseconds every) {
        const ENetAddress server = *Enet::Resolve("127.0.0.1", port);
        for (int i = 0; i < addresses; ++i) {
            const ENetAddress from = *Enet::Resolve(fmt::format("127.3.{}.{}", i / 250, 1 + i % 250), 0);
            hosts_.push_back(Enet::OpenHost(&from, connectsPerAddress));
            // The server's answers are never read, and need not pile up in the kernel.
            enet_socket_set_option(hosts_.back()->socket, ENET_SOCKOPT_RCVBUF, 4096);
        }
        thread_ = std::jthread([this, server, every](const std::stop_token& stop) {
            for (auto wave = std::chrono::steady_clock::now(); !stop.stop_requested(); wave += every) {
                for (const Enet::Host& host : hosts_) Dial(*host, server);
                waves_ += 1;
                std::this_thread::sleep_until(wave + every);
            }
        });
    }

    int Waves() const { return waves_; }

private:
    /// From every slot of the host, which forgets what it dialled from there before.
    static void Dial(ENetHost& host, const ENetAddress& server) {
        for (ENetPeer& slot : std::span(host.peers, host.peerCount)) {
            enet_peer_reset(&slot);
            enet_host_connect(&host, &server, Enet::ChannelCount, 0);
        }
        enet_host_flush(&host);
    }

    std::vector<Enet::Host> hosts_;
    std::atomic<int> waves_ = 0;
    std::jthread thread_;  ///< last, so that it stops before the hosts go
};

/// The lines that the process logs, from any thread, while it lives.
class LogRecorder {
public:
    LogRecorder() {
        Log::SetSink([this](Log::Level, std::string_view line) {
            const std::scoped_lock lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogRecorder() { Log::SetSink({}); }

    int Count(std::string_view piece) {
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(
            std::ranges::count_if(lines_, [piece](const std::string& line) { return line.find(piece) != line.npos; }));
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

class RoomServerTest : public testing::Test {
protected:
    ScriptedPlayer& Dial(int port, const std::string& name) { return kestrune::Dial(players, port, name); }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, std::chrono::seconds patience = Patience) {
        std::vector<ScriptedPlayer*> all;
        for (ScriptedPlayer& player : players) all.push_back(&player);
        return StepUntil(done, all, patience);
    }

    LogRecorder log;  ///< first, so that it hears the server to its end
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

/// A flood of connects that fills every slot when its address is not held back: the newcomer gets in once they are
/// forgotten.
struct Flood {
    int pendingConnectsPerAddress;
    std::chrono::seconds waitBeforeDialling;
};

class ConnectFloods : public RoomServerTest, public testing::WithParamInterface<Flood> {};

TEST_P(ConnectFloods, LetANewcomerIn) {
    server.emplace("127.0.0.1", 0, 1,
                   Server::Limits{.pendingConnectsPerAddress = GetParam().pendingConnectsPerAddress});
    const ConnectFlood flood(server->Port(), 16, 4200);
    ASSERT_GE(flood.Sent(), 16 * 4200);
    std::this_thread::sleep_for(GetParam().waitBeforeDialling);

    // A connect that finds no room gives up after 3 s, and the player is then offline.
    const auto start = std::chrono::steady_clock::now();
    ScriptedPlayer& newcomer = Dial(server->Port(), "N");
    ASSERT_TRUE(RunUntil([&] { return newcomer.client.State() == RoomState::InLobby; }));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(newcomer.client.IsOffline()) << "after " << waited.count() << " s";
    EXPECT_LT(waited, 5s) << "a few seconds at most";
}

INSTANTIATE_TEST_SUITE_P(Floods, ConnectFloods,
                         testing::Values(Flood{16, 0s},         // the flood's address is held back
                                         Flood{1 << 20, 6s}));  // its handshakes are given up after 5 s

/// 2,048 addresses that each send 16 connects every half second, 32,768 in a wave against 4 x 4,095 slots, keep
/// every slot full of unfinished handshakes for as long as they go on. The oldest of them gives way to a newcomer.
TEST_F(RoomServerTest, AFloodFromManyAddressesLetsANewcomerIn) {
    const ManyAddressFlood flood(server->Port(), 2048, 16, 500ms);
    ASSERT_TRUE(RunUntil([&] { return flood.Waves() >= 2; }));

    const auto start = std::chrono::steady_clock::now();
    ScriptedPlayer& newcomer = Dial(server->Port(), "N");
    ASSERT_TRUE(RunUntil([&] { return newcomer.client.State() == RoomState::InLobby || newcomer.client.IsOffline(); }));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(newcomer.client.IsOffline()) << "the connect found no room in " << waited.count() << " s";
    EXPECT_EQ(log.Count("gives way"), 1);
}

TEST_F(RoomServerTest, SummarisesTheConnectsThatItTurnsAway) {
    const ConnectFlood flood(server->Port(), 16, 4200);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(log.Count("connects"), 1);
}

TEST_F(RoomServerTest, SummarisesTheClientsThatItDisconnects) {
    for (int i = 0; i < 10; ++i) Dial(server->Port(), std::to_string(i)).client.CreateRoom(std::to_string(i), {});
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(players, [](auto& p) { return p.client.InRoom(); }); }));
    // One object past the limit each.
    for (ScriptedPlayer& player : players)
        for (int car = 0; car < 9; ++car) player.CreateCar();
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(players, [](auto& p) { return p.client.IsOffline(); }); }));
    EXPECT_EQ(log.Count("broke a limit"), 1);
}

}  // namespace
}  // namespace kestrune
