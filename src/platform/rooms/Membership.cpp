/*
 * Keeps two copies of a room: confirmed_ follows the server, and room_ adds the local writes still
 * awaiting confirmation. Changes to players or confirmed state rebuild room_ through Refresh.
 */
#include "platform/rooms/Membership.h"

#include <algorithm>

namespace kestrune {

Membership::Membership(RoomWire::Entered entered)
    : heldObjects(entered.objects),
      localId_(entered.you),
      players_(std::move(entered.players)),
      confirmed_(std::move(entered.room)) {
    Refresh();
}

const RoomPlayer* Membership::Find(PlayerId id) const {
    const auto found = std::ranges::find(players_, id, &RoomPlayer::id);
    return found == players_.end() ? nullptr : &*found;
}

void Membership::Add(RoomPlayer player) {
    players_.push_back(std::move(player));
    Refresh();
}

void Membership::Remove(PlayerId id) {
    std::erase_if(players_, [&](const RoomPlayer& player) { return player.id == id; });
    Refresh();
}

RoomChange Membership::Write(const RoomChange& change) {
    RoomChange effect = Apply(change, room_);
    if (!effect.IsEmpty()) unconfirmed_.push_back(effect);
    return effect;
}

void Membership::Confirm(const RoomWire::RoomChanged& changed) {
    // The oldest write is the one confirmed, which relies on confirmations coming back in sending
    // order. With limits 4 and then 6 written, confirming 4 leaves 6 queued, and Refresh replays
    // it, so room_ never falls back to 4.
    if (changed.writer == localId_ && !unconfirmed_.empty()) unconfirmed_.pop_front();
    Apply(changed.change, confirmed_);
    Refresh();
}

void Membership::Refresh() {
    room_ = confirmed_;
    room_.playerCount = static_cast<int>(players_.size());
    for (const RoomChange& change : unconfirmed_) Apply(change, room_);
}

}  // namespace kestrune
