// The input is a message of the room service to the game: a stream packet of the other player's car. Whatever it
// holds, reading it either refuses it or gives a packet that writes and reads back the same.
#include <cstdlib>

#include "online/rooms/CarPacket.h"
#include "platform/rooms/wire/Messages.h"

using namespace kestrune;
using namespace kestrune::RoomWire;

namespace {

NetValues Written(const CarPacket& packet) {
    NetStream stream;
    packet.Write(stream);
    return stream.Values();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto notice = DecodeNotice(PacketView(data, size));
    const auto* stream = notice ? std::get_if<Stream>(&*notice) : nullptr;
    if (!stream) return 0;

    NetStream received(stream->values, stream->sentAt);
    CarPacket packet;
    try {
        packet = CarPacket::Read(received);
    } catch (const BadPacket&) {
        return 0;
    }
    const NetValues written = Written(packet);
    NetStream again(written, stream->sentAt);
    if (Written(CarPacket::Read(again)) != written) std::abort();
    return 0;
}
