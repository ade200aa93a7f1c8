/*
 * Holds the rooms of one lobby and keeps its watchers' lists current. Touch only marks a room;
 * Publish compares the marked rooms with published_ and sends the differences. Watch sends
 * published_ rather than the live rooms, so that the next differences fit new and old watchers
 * alike.
 */
#include "platform/rooms/wire/RoomLobby.h"

#include <utility>

namespace kestrune {
namespace {

using namespace RoomWire;

/// Gathers changes into messages that stay below the size limit, however large each room is.
class UpdateBatch {
public:
    explicit UpdateBatch(bool reset) : update_{.reset = reset} {}

    void Remove(const std::string& name) {
        // A message's removals are applied before its changes, so they must not overtake any.
        if (!update_.changed.empty()) Flush();
        update_.removed.push_back(name);
        FlushWhenFull();
    }

    void Change(const Room& room) {
        update_.changed.push_back(room);
        FlushWhenFull();
    }

    std::vector<Packet> Finish() {
        if (update_.reset || Entries() > 0) Flush();
        return std::move(packets_);
    }

private:
    static constexpr std::size_t EntriesPerMessage = 24;

    std::size_t Entries() const { return update_.removed.size() + update_.changed.size(); }
    // The exchange also clears the reset flag, so only the first message carries it. With 60
    // rooms, Watch sends 24, 24 and 12, and the later two add to the first.
    void Flush() { packets_.push_back(EncodeNotice(std::exchange(update_, {}))); }
    void FlushWhenFull() {
        if (Entries() == EntriesPerMessage) Flush();
    }

    LobbyUpdate update_;
    std::vector<Packet> packets_;
};

}  // namespace

HostedRoom* RoomLobby::Find(const std::string& name) {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : &found->second;
}

HostedRoom& RoomLobby::Create(const std::string& name, const RoomOptions& options) {
    return rooms_.try_emplace(name, name, options, ++lastSerial_).first->second;
}

void RoomLobby::Touch(HostedRoom& room) {
    // The reference is to the copy in touched_, which outlives the room erased below.
    const std::string& name = touched_[room.Serial()] = room.State().name;
    if (room.State().playerCount == 0) rooms_.erase(name);
}

void RoomLobby::Watch(RoomCore::Peer& peer) {
    watchers_.insert(&peer);
    UpdateBatch batch(true);
    for (const auto& [serial, listing] : published_) batch.Change(listing);
    for (const Packet& packet : batch.Finish()) peer.Deliver(packet, Delivery::Reliable);
}

void RoomLobby::Publish() {
    UpdateBatch batch(false);
    // Serials ascend, so if a room's name was taken over by a newer room, the old one's removal
    // goes out before the new one's listing.
    for (const auto& [serial, name] : std::exchange(touched_, {})) {
        const HostedRoom* room = Find(name);
        if (!room || room->Serial() != serial || !room->State().visible) {
            // A room that came and went between two calls was never published, so nothing is sent.
            if (published_.erase(serial)) batch.Remove(name);
        } else if (Room listing = room->Listing(); listing != published_[serial]) {
            batch.Change(listing);
            published_[serial] = std::move(listing);
        }
    }
    for (const Packet& packet : batch.Finish()) {
        for (RoomCore::Peer* watcher : watchers_) watcher->Deliver(packet, Delivery::Reliable);
    }
}

}  // namespace kestrune
