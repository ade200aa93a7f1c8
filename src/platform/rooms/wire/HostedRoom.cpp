/*
 * Runs one room: checks what a member asks for against its rights and the room's limits, updates
 * the stored state and relays the result as notices. The front of members_ is the master, so when
 * it leaves, the next longest-present member takes over with no message beyond PlayerLeft.
 * Handlers return true even for requests they silently drop; false makes the room core expel the
 * client. A sender must be a current member, since its lookup is dereferenced unchecked.
 */
#include "platform/rooms/wire/HostedRoom.h"

#include <algorithm>

namespace kestrune {
namespace {

using namespace RoomWire;

constexpr std::size_t MaxNameBytes = 400;  // 100 characters of any script
constexpr int MaxSeats = 32;
constexpr std::size_t MaxKeysPerMember = 16;
constexpr std::size_t MaxPropertyBytes = 1024;  ///< of one write
constexpr std::size_t MaxKeysPerRoom = 128;
constexpr std::size_t MaxListedKeys = 8;
constexpr std::size_t MaxObjectsPerMember = 8;

/// The time at which the trees start.
const std::string MasterOnlyKey = "st";

bool IsValidLimit(int maxPlayers) { return maxPlayers >= 1 && maxPlayers <= MaxSeats; }

}  // namespace

void Send(RoomCore::Peer& peer, const Notice& notice) { peer.Deliver(EncodeNotice(notice), DeliveryOf(notice)); }

HostedRoom::HostedRoom(std::string name, const RoomOptions& options, std::uint64_t serial)
    : room_{.name = std::move(name), .maxPlayers = options.maxPlayers, .properties = options.properties},
      listedKeys_(options.listedKeys),
      serial_(serial) {}

bool HostedRoom::IsValid(const std::string& name, const RoomOptions& options) {
    return !name.empty() && name.size() <= MaxNameBytes && IsValidLimit(options.maxPlayers) &&
           options.listedKeys.size() <= MaxListedKeys && options.properties.size() <= MaxKeysPerMember &&
           EncodedSize(options.properties) <= MaxPropertyBytes;
}

Room HostedRoom::Listing() const {
    Room listing = room_;
    std::erase_if(listing.properties, [&](const auto& entry) { return !std::ranges::count(listedKeys_, entry.first); });
    return listing;
}

// Ids stop at LastPlayerId, 2147483647 / 1000 - 1 = 2147482, so even that player's highest view
// number, 2147482999, fits a ViewId.
bool HostedRoom::Admits() const {
    return room_.open && room_.playerCount < room_.maxPlayers && lastPlayer_ < LastPlayerId;
}

PlayerId HostedRoom::Add(RoomCore::Peer& peer, std::string playerName) {
    const RoomPlayer player{++lastPlayer_, std::move(playerName)};
    members_.push_back({.player = player, .peer = &peer});
    ++room_.playerCount;

    // The newcomer is already in members_ and counted, so the snapshot includes it. The object
    // total must match the spawns sent right after it.
    Entered entered{.created = player.id == 1, .you = player.id, .room = room_, .scene = scene_};
    for (const Member& member : members_) {
        entered.players.push_back(member.player);
        entered.objects += static_cast<std::uint16_t>(member.objects.size());
    }
    Send(peer, entered);
    for (const Member& member : members_) {
        for (const Spawn& object : member.objects) Send(peer, object);
    }
    SendToOthers(player.id, PlayerJoined{player});
    return player.id;
}

void HostedRoom::Remove(PlayerId player) {
    // Dropping the member takes its objects along, so later arrivals are not sent them. The count
    // falls unconditionally, so the id must belong to a member.
    std::erase_if(members_, [&](const Member& member) { return member.player.id == player; });
    --room_.playerCount;
    SendToOthers(player, PlayerLeft{player});
}

bool HostedRoom::Handle(PlayerId sender, RoomChange change) {
    Member& member = *Find(sender);
    if (!IsMaster(sender)) change.properties.erase(MasterOnlyKey);
    // A limit below the present player count is kept; Admits then turns newcomers away until
    // enough members have left.
    if (change.maxPlayers && !IsValidLimit(*change.maxPlayers)) change.maxPlayers.reset();

    const auto isNew = [&](const auto& entry) { return !room_.properties.contains(entry.first); };
    // This is a running total over the member's stay: after 14 new keys, a write with 3 more makes
    // 17 and fails, while overwriting existing keys costs nothing.
    member.keysAdded += std::ranges::count_if(change.properties, isNew);
    if (member.keysAdded > MaxKeysPerMember || EncodedSize(change.properties) > MaxPropertyBytes) return false;
    // Visitors who came and went may have filled the table; that is no fault of this member.
    if (room_.properties.size() >= MaxKeysPerRoom) std::erase_if(change.properties, isNew);

    const RoomChanged changed{sender, Apply(change, room_)};
    Send(*member.peer, changed);
    if (!changed.change.IsEmpty()) SendToOthers(sender, changed);
    return true;
}

bool HostedRoom::Handle(PlayerId sender, StoreScene store) {
    if (!IsMaster(sender) || store.scene == scene_) return true;
    scene_ = store.scene;
    SendToOthers(sender, std::move(store));
    return true;
}

bool HostedRoom::Handle(PlayerId sender, Spawn spawn) {
    auto& objects = Find(sender)->objects;
    // View 3007 belongs to player 3, as 3007 / 1000 = 3. Repeats are dropped before the limit is
    // tested, so resending a known view never expels a member that holds eight objects.
    if (OwnerOfView(spawn.view) != sender || std::ranges::count(objects, spawn.view, &Spawn::view)) return true;
    if (objects.size() == MaxObjectsPerMember) return false;
    objects.push_back(spawn);
    SendToOthers(sender, std::move(spawn));
    return true;
}

bool HostedRoom::Handle(PlayerId sender, Stream stream) {
    const bool owned = std::ranges::count(Find(sender)->objects, stream.view, &Spawn::view) > 0;
    if (owned && !stream.values.empty()) SendToOthers(sender, std::move(stream));
    return true;
}

bool HostedRoom::Handle(PlayerId sender, Call call) {
    const Member* target = Find(call.player);
    if (target && IsMaster(sender)) Send(*target->peer, Call{std::move(call.method), sender});
    return true;
}

HostedRoom::Member* HostedRoom::Find(PlayerId player) {
    const auto found = std::ranges::find(members_, player, [](const Member& member) { return member.player.id; });
    // The pointer goes into a vector, so it holds only until the next Add or Remove.
    return found == members_.end() ? nullptr : &*found;
}

void HostedRoom::SendToOthers(PlayerId sender, const Notice& notice) {
    const Packet packet = EncodeNotice(notice);
    for (const Member& member : members_) {
        if (member.player.id != sender) member.peer->Deliver(packet, DeliveryOf(notice));
    }
}

}  // namespace kestrune
