/*
 * Checks that two clients whose device clocks differ widely agree on a shared time over a line
 * with loss, delay and jitter. Client and core exchange packets through a queue ordered by arrival
 * time, and each frame advances that queue before it steps the players. Random numbers are seeded,
 * so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/rooms/wire/RoomCore.h"
#include "support/LossyRelay.h"
#include "support/ScriptedPlayer.h"

namespace kestrune {
namespace {

using namespace RoomWire;

/// A room core behind bad lines, on a stepped clock.
struct SimulatedNetwork {
    /// Reliable packets keep their order and come late in place of being lost.
    void Carry(Delivery delivery, std::function<void()> arrive) {
        // An unreliable packet may be lost, or arrive up to the jitter early or late. A reliable
        // one always takes the longest time, delay plus jitter, so none can overtake another.
        const bool reliable = delivery == Delivery::Reliable;
        if (!reliable && std::bernoulli_distribution(line.loss)(random)) return;
        const double jitter = reliable ? 1 : std::uniform_real_distribution(-1.0, 1.0)(random);
        inFlight.emplace(now + line.delay + jitter * line.jitter, std::move(arrive));
    }

    void Advance(double seconds) {
        const double end = now + seconds;
        while (!inFlight.empty() && inFlight.begin()->first <= end) {
            // Taken out before it is run, because its arrival may put an answer into the same map.
            // The clock is set to the arrival time first, so that answer is timed from there and
            // may still fall within this step.
            auto packet = inFlight.extract(inFlight.begin());
            now = packet.key();
            packet.mapped()();
        }
        now = end;
    }

    double now = 0;
    LineQuality line;
    std::mt19937 random;
    // The core's clock reads now through this object, which therefore must not be moved or copied.
    RoomCore core{[this] { return now; }};
    std::multimap<double, std::function<void()>> inFlight;
};

/// Its device's clock is far off the server's, and runs a little fast or slow.
class SimulatedLink : public Link, RoomCore::Peer {
public:
    SimulatedLink(SimulatedNetwork& network, double offset, double rate)
        : network_(network), offset_(offset), rate_(rate) {
        network.core.Connect(*this);
    }

private:
    void Send(PacketView packet, Delivery delivery) override {
        network_.Carry(delivery,
                       [this, copy = Packet(packet.begin(), packet.end())] { network_.core.Receive(*this, copy); });
    }
    void Deliver(PacketView packet, Delivery delivery) override {
        network_.Carry(delivery, [this, copy = Packet(packet.begin(), packet.end())] {
            // Stamped with the device's time on arrival, not when the client collects it at its
            // next step.
            arrived_.push_back({copy, Now()});
        });
    }
    std::vector<Arrival> Receive() override { return std::exchange(arrived_, {}); }
    bool IsDown() const override { return false; }
    // After 60 s, offset 5000 and rate 1.00005 read 5060.003, while 3 and 0.99995 read 62.997: one
    // has gained 3 ms and the other lost 3.
    double Now() const override { return offset_ + network_.now * rate_; }
    void Expel() override { ADD_FAILURE() << "an honest client was expelled"; }

    SimulatedNetwork& network_;
    double offset_, rate_;
    std::vector<Arrival> arrived_;
};

TEST(SharedClockTest, ClientsAgreeAndRunSmoothlyOverABadLine) {
    constexpr double Frame = 1.0 / 60;
    for (int seed = 0; seed < 4; ++seed) {
        SimulatedNetwork network{.random = std::mt19937(seed)};
        const auto clock = [&] { return network.now; };
        ScriptedPlayer a([&] { return std::make_unique<SimulatedLink>(network, 5000, 1.00005); }, clock);
        ScriptedPlayer b([&] { return std::make_unique<SimulatedLink>(network, 3, 0.99995); }, clock);
        a.client.Connect("1");
        b.client.Connect("1");

        // A frame's step of either clock may differ from the frame by less than the 1 ms that the race clock would
        // take for a jump, and so never goes back.
        double worstGap = 0, worstJump = 0;
        while (network.now < 60) {
            std::vector<std::optional<double>> before;
            for (const ScriptedPlayer* player : {&a, &b}) {
                // Jumps count only if the client was already in the lobby before the step; the gap
                // is measured after the first two seconds.
                const bool settled = player->client.State() == RoomState::InLobby;
                before.push_back(settled ? std::optional(player->client.Time()) : std::nullopt);
            }
            network.Advance(Frame);
            a.Step();
            b.Step();
            for (int i = 0; const ScriptedPlayer* player : {&a, &b}) {
                if (const std::optional<double> was = before[i++])
                    worstJump = std::max(worstJump, std::abs(player->client.Time() - *was - Frame));
            }
            if (network.now > 2) worstGap = std::max(worstGap, std::abs(a.client.Time() - b.client.Time()));
        }
        EXPECT_LT(worstGap, 0.010);
        EXPECT_LT(worstJump, 0.001);
        EXPECT_NEAR(a.client.RoundTripMs(), 160, 20);
        EXPECT_NEAR(b.client.RoundTripMs(), 160, 20);
    }
}

}  // namespace
}  // namespace kestrune
