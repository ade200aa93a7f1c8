// The input is a run of packets, each behind two bytes (little end first): its length times two, plus which of two
// clients sends it. So a packet can be larger than any message may be. Every packet goes to both decoders, and to a
// room core as a request of that client.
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

    for (PacketView rest(data, size); rest.size() >= 2;) {
        const unsigned header = rest[0] | rest[1] << 8;
        const PacketView packet = rest.subspan(2, std::min<std::size_t>(header / 2, rest.size() - 2));
        rest = rest.subspan(2 + packet.size());

        if (const auto notice = DecodeNotice(packet); notice && !DecodeNotice(EncodeNotice(*notice))) std::abort();
        core.Receive(peers[header % 2], packet);
        core.PublishLobby();
    }
    return 0;
}
