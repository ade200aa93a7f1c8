/*
 * Reads and writes one car's packet, whose status word decides what follows it. Read and Write
 * both walk the fields through ForEachCarried, so the two sides keep one layout; a change of order
 * or condition there changes the format for sender and receiver alike. RunProgress reduces the
 * status flags to a stage, from which FiguresCarried picks the figures to send.
 */
#include "online/rooms/CarPacket.h"

namespace kestrune {
namespace {

/// The layout after the status word: hands each field that travels to `carry`, in order.
void ForEachCarried(auto& packet, auto carry) {
    // A car without a lane is in no race.
    if (packet.status.Lane != Lane::None) {
        if (packet.status.WillSendName) carry(packet.name);
        for (const CarPacket::Figure figure : packet.FiguresCarried()) carry(packet.figures[figure]);
        if (packet.RunProgress() == CarPacket::Progress::Finished) {
            for (auto& text : packet.sign) carry(text);
        }
        if (packet.RunProgress() == CarPacket::Progress::Unstaged) carry(packet.timing);
    }
    carry(packet.motion.position);
    carry(packet.motion.velocity);
    carry(packet.motion.linearAcceleration);
    carry(packet.motion.rotation);
    carry(packet.motion.angularVelocity);
}

}  // namespace

CarPacket CarPacket::Read(NetStream& stream) {
    // The status has to be in place first, since ForEachCarried consults it to know which fields
    // are in the stream.
    CarPacket packet{.status = VehicleStatus::FromStatus(stream.Read<int>())};
    ForEachCarried(packet, [&]<class T>(T& field) {
        // The timing may be a float or an int, so it is taken as it comes, without asking for a
        // type.
        if constexpr (std::is_same_v<T, NetValue>) {
            field = stream.Next();
        } else {
            field = stream.Read<T>();
        }
    });
    return packet;
}

void CarPacket::Write(NetStream& stream) const {
    stream.Write(status.Status());
    ForEachCarried(*this, [&](const auto& field) { stream.Write(field); });
}

CarPacket::Progress CarPacket::RunProgress() const {
    // Tested from the latest stage back, so earlier flags that are still set do not matter.
    if (status.HasFinished) return Progress::Finished;
    if (status.HasEighth) return Progress::PastEighth;
    if (status.HasSixtyFoot) return Progress::PastSixtyFoot;
    if (status.HasReaction) return Progress::Launched;
    return status.PreStage || status.Stage ? Progress::Staging : Progress::Unstaged;
}

std::span<const CarPacket::Figure> CarPacket::FiguresCarried() const {
    // Listed in the order of the enumeration, so a figure is also its index: subspan(EighthTime,
    // 2) yields EighthTime and EighthSpeed.
    static constexpr std::array All{Reaction, SixtyFoot, EighthTime, EighthSpeed, FinishTime, FinishSpeed};
    switch (RunProgress()) {
        case Progress::Finished: return All;
        case Progress::PastEighth: return std::span(All).subspan(EighthTime, 2);
        case Progress::PastSixtyFoot: return std::span(All).subspan(SixtyFoot, 1);
        case Progress::Launched: return std::span(All).subspan(Reaction, 1);
        default: return {};
    }
}

}  // namespace kestrune
