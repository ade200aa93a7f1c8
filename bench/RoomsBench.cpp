/*
 * Loads a room server with racers over loopback and measures how fast it relays their packets and
 * how much memory it takes. ServerChild runs the server in a forked process; two threads then step
 * their own RacerGroups, which dial, enter rooms in pairs, spawn cars and stream them on a fixed
 * timetable. A racer stamps each packet with the clock, and the receiver turns that stamp into a
 * relay time. The threads share no tally: each returns its own, and they are merged at the end.
 */
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <thread>

#include "Bench.h"
#include "platform/rooms/wire/Enet.h"
#include "server/rooms/RoomServer.h"

namespace kestrune {
namespace {

using namespace RoomWire;
using namespace std::chrono_literals;

constexpr int Clients = 4000;
constexpr int Threads = 2;
constexpr int ClientsPerSocket = 100;
constexpr double PacketInterval = 1.0 / 20;

// Seconds since the start
constexpr double DialUntil = 2;
constexpr double StreamFrom = 4;
// The first second of streaming is left out of the figures.
constexpr double MeasureFrom = 5;
constexpr double MeasureUntil = 10;

/// A room server alone in a process, so that its memory can be told from the clients'.
class ServerChild {
public:
    ServerChild() {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("cannot start the room server");
        pid = fork();
        if (pid < 0) {
            close(channel[0]);
            close(channel[1]);
            throw std::runtime_error("cannot start the room server");
        }
        if (pid == 0) {
            // Ends the server even if this process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Port 0 lets the system choose. Setting port here changes only the child's copy, so
            // the number goes back through the pipe.
            const RoomServer server("127.0.0.1", 0);
            port = server.Port();
            if (write(channel[1], &port, sizeof port) > 0) pause();
            // Skips the destructors and exit handlers that the child inherited from its parent.
            _exit(0);
        }
        // While this end is open, the read below would wait forever for a child that died without
        // writing.
        close(channel[1]);
        if (read(channel[0], &port, sizeof port) <= 0) throw std::runtime_error("the room server did not start");
        close(channel[0]);
    }

    ~ServerChild() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    pid_t pid = 0;
    int port = 0;
};

struct Tally {
    int racing = 0;
    std::vector<double> relayMs;
};

/// Racers that share one socket, on a loopback address of their own, as the players of a household share theirs. The
/// server limits the connects that one address has under way. Each joins a race for two and streams a car.
class RacerGroup {
public:
    RacerGroup(int port, int firstRacer)
        : host_(OpenHost(firstRacer / ClientsPerSocket)),
          server_(Enet::Resolve("127.0.0.1", port).value()),
          firstRacer_(firstRacer) {
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
    }

    void Step(const Enet::WallClock& clock, Tally& tally) {
        const double now = clock();
        // Spreads the dialling over two seconds: one racer every 20 ms, so racer 50 is due at 1 s.
        for (; dialled_ < ClientsPerSocket && now > DialUntil * dialled_ / ClientsPerSocket; ++dialled_) {
            enet_host_connect(host_.get(), &server_, Enet::ChannelCount, 0);
        }
        // Each racer's turn comes every 100 slots of 0.5 ms. Slot 250, for instance, is due at
        // 4.125 s and belongs to racer 50. A racer without a car loses its slot, which keeps the
        // others on time.
        for (; StreamFrom + PacketInterval * streamed_ / ClientsPerSocket < now; ++streamed_) {
            const int racer = streamed_ % ClientsPerSocket;
            const glm::vec3 vector(1, 2, 3);
            if (cars_[racer])
                Send(racer, Stream{cars_[racer], now, {1, 0.5f, vector, vector, vector, glm::quat(), vector}});
        }
        enet_host_service(host_.get(), nullptr, 0);
        for (ENetEvent event; enet_host_check_events(host_.get(), &event) > 0;) Handle(event, clock(), tally);
    }

private:
    void Handle(const ENetEvent& event, double now, Tally& tally) {
        // ENet keeps a host's peers in one array, so the position in it serves as the racer's
        // number.
        const int racer = static_cast<int>(event.peer - host_->peers);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // Only a racer with a car was counted, so one dropped earlier does not lower the
            // tally.
            if (std::exchange(cars_[racer], 0)) --tally.racing;
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Enet::Configure(*event.peer);
            Send(racer, Hello{"bench"});
            // Racers 200 and 201 both enter room 100. Groups start at even numbers, so both of a
            // pair are in one group, and one thread's clock times both ends.
            Send(racer, Enter{WayIn::JoinOrCreate, std::to_string((firstRacer_ + racer) / 2), {.maxPlayers = 2}});
        } else {
            const Enet::ReceivedPacket packet(event.packet, enet_packet_destroy);
            const Notice notice = DecodeNotice({packet->data, packet->dataLength}).value();
            if (const auto* entered = std::get_if<Entered>(&notice)) {
                // The added 1 keeps the id from being 0, which stands for no car.
                cars_[racer] = entered->you * ViewsPerPlayer + 1;
                Send(racer, Spawn{.view = cars_[racer], .data = {std::string(400, '0')}});
                ++tally.racing;
            } else if (const auto* stream = std::get_if<Stream>(&notice); stream && now >= MeasureFrom) {
                tally.relayMs.push_back((now - stream->sentAt) * 1000);
            }
        }
    }

    void Send(int racer, const Request& request) {
        Enet::Send(host_->peers[racer], EncodeRequest(request), DeliveryOf(request));
    }

    static Enet::Host OpenHost(int group) {
        // Group 3 gets the loopback address ending in 5; the server has the one ending in 1.
        const ENetAddress address = Enet::Resolve(fmt::format("127.0.0.{}", 2 + group), 0).value();
        return Enet::OpenHost(&address, ClientsPerSocket);
    }

    Enet::Host host_;
    ENetAddress server_;
    int firstRacer_;
    int dialled_ = 0;
    int streamed_ = 0;
    std::array<ViewId, ClientsPerSocket> cars_{};
};

Tally Race(int port, int firstRacer, const Enet::WallClock& clock) {
    std::vector<RacerGroup> groups;
    for (int i = 0; i < Clients / Threads; i += ClientsPerSocket) groups.emplace_back(port, firstRacer + i);
    Tally tally;
    for (; clock() < MeasureUntil; std::this_thread::sleep_for(200us)) {
        for (RacerGroup& group : groups) group.Step(clock, tally);
    }
    return tally;
}

const Benchmark rooms("rooms", "4,000 clients stream their cars through one room server on loopback", [] {
    // Forks before the threads below start, and is destroyed after they are done.
    const ServerChild server;
    const Enet::WallClock clock(1);
    std::vector<std::future<Tally>> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.push_back(std::async(std::launch::async, Race, server.port, i * Clients / Threads, clock));
    }

    Tally all;
    for (auto& thread : threads) {
        const Tally tally = thread.get();
        all.racing += tally.racing;
        all.relayMs.insert(all.relayMs.end(), tally.relayMs.begin(), tally.relayMs.end());
    }
    return Json{{"clients", all.racing},
                {"packets_per_s", all.relayMs.size() / (MeasureUntil - MeasureFrom)},
                {"p99_ms", Percentile(all.relayMs, 0.99)},
                {"rss_mb", ResidentMegabytes(server.pid)}};
});

}  // namespace
}  // namespace kestrune
