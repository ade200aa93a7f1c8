// The input is a run of packets, each behind one byte of length. Every packet goes to both decoders, and to a room core
// as a request of one of two clients.
#include <cstdlib>

#include "platform/rooms/wire/RoomCore.h"

using namespace kestrune;
using namespace kestrune::RoomWire;

namespace {

struct CheckingPeer : RoomCore::Peer {
    void Deliver(PacketView packet, Delivery) override {
        if (!DecodeNotice(packet)) std::abort();
    }
    void Expel() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckingPeer peers[2];
    RoomCore core([] { return 0.0; });
    for (CheckingPeer& peer : peers) {
        core.Connect(peer);
        core.Receive(peer, EncodeRequest(Hello{"1"}));
        core.Receive(peer, EncodeRequest(Enter{WayIn::JoinOrCreate, "Race", {.maxPlayers = 2}}));
    }

    for (PacketView rest(data, size); !rest.empty();) {
        const std::uint8_t header = rest[0];
        const PacketView packet = rest.subspan(1, std::min<std::size_t>(header / 2, rest.size() - 1));
        rest = rest.subspan(1 + packet.size());

        if (const auto notice = DecodeNotice(packet); notice && !DecodeNotice(EncodeNotice(*notice))) std::abort();
        core.Receive(peers[header % 2], packet);
        core.PublishLobby();
    }
    return 0;
}
