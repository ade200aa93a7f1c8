/*
 * Joins a client to a room core in the same process by direct calls. Send runs the core's Receive
 * at once, while what the core delivers waits in arrivals_ until the client collects it.
 */
#include <utility>

#include "platform/rooms/Link.h"
#include "platform/rooms/wire/RoomCore.h"

namespace kestrune {
namespace {

using namespace RoomWire;

class LocalLink : public Link, RoomCore::Peer {
public:
    LocalLink(std::shared_ptr<RoomCore> core, std::function<double()> clock)
        : core_(std::move(core)), clock_(std::move(clock)) {
        core_->Connect(*this);
    }
    ~LocalLink() override { core_->Disconnect(*this); }

    void Send(PacketView packet, Delivery) override { core_->Receive(*this, packet); }

    std::vector<Arrival> Receive() override {
        // Comes before the exchange, so that lobby news delivered by this call is part of the
        // batch returned.
        core_->PublishLobby();
        return std::exchange(arrivals_, {});
    }

    bool IsDown() const override { return expelled_; }
    double Now() const override { return clock_(); }

private:
    void Deliver(PacketView packet, Delivery) override { arrivals_.push_back({{packet.begin(), packet.end()}, Now()}); }
    void Expel() override { expelled_ = true; }

    std::shared_ptr<RoomCore> core_;
    std::function<double()> clock_;
    std::vector<Arrival> arrivals_;
    bool expelled_ = false;
};

}  // namespace

Dialer LocalDialer(std::function<double()> clock) {
    // The core is made once per dialer and shared by its links, so it outlives a single link and a
    // redial reaches the same core.
    return [core = std::make_shared<RoomCore>(clock), clock] { return std::make_unique<LocalLink>(core, clock); };
}

}  // namespace kestrune
