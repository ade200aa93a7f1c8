/*
 * Speaks the room protocol over a link. Poll sends a ping when one is due, keeps pongs and lobby
 * updates for the clock and room list, and returns the other notices in order of arrival.
 */
#include "platform/rooms/RoomConnection.h"

#include <algorithm>

namespace kestrune {

using namespace RoomWire;

RoomConnection::RoomConnection(std::unique_ptr<Link> link, const Hello& hello) : link_(std::move(link)) { Send(hello); }

void RoomConnection::Send(const Request& request) { link_->Send(EncodeRequest(request), DeliveryOf(request)); }

std::vector<Notice> RoomConnection::Poll() {
    if (clock_.TakePingTurn(link_->Now())) Send(Ping{link_->Now()});

    std::vector<Notice> notices;
    for (const auto& [packet, arrivedAt] : link_->Receive()) {
        std::optional<Notice> notice = DecodeNotice(packet);
        if (!notice) continue;
        if (const auto* pong = std::get_if<Pong>(&*notice)) {
            // Uses the arrival time stamped by the link, so a late Poll does not lengthen the
            // measured round trip.
            clock_.AddRoundTrip(pong->sentAt, pong->serverTime, arrivedAt);
        } else if (auto* update = std::get_if<LobbyUpdate>(&*notice)) {
            UpdateList(std::move(*update));
        } else {
            notices.push_back(std::move(*notice));
        }
    }
    clock_.Advance(link_->Now());
    return notices;
}

void RoomConnection::UpdateList(LobbyUpdate update) {
    std::erase_if(rooms_,
                  [&](const Room& room) { return update.reset || std::ranges::count(update.removed, room.name); });
    for (Room& room : update.changed) {
        // Known rooms are replaced in place and new ones go last, which keeps the order: A, B with
        // A removed and B, C changed becomes B, C.
        const auto known = std::ranges::find(rooms_, room.name, &Room::name);
        (known == rooms_.end() ? rooms_.emplace_back() : *known) = std::move(room);
    }
}

}  // namespace kestrune
