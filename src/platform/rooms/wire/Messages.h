#pragma once

#include <span>

#include "platform/rooms/wire/Room.h"

/// The room protocol. A message is the index of its type in `Request` or `Notice`, then its `Fields` in order.
namespace kestrune::RoomWire {

using Packet = std::vector<std::uint8_t>;
using PacketView = std::span<const std::uint8_t>;

inline constexpr std::size_t MaxRequestBytes = 8 * 1024;
inline constexpr std::size_t MaxNoticeBytes = 256 * 1024;

enum class Delivery : std::uint8_t { Reliable, Unreliable };
enum class WayIn : std::uint8_t { Create, Join, JoinOrCreate, Last = JoinOrCreate };

// From a client.

/// The first request. Only clients of the same version see each other.
struct Hello {
    std::string version;
    std::optional<int> region;  ///< a wish: one server is one region
    static auto Fields(auto& self) { return std::tie(self.version, self.region); }
};

struct SetName {
    std::string name;
    static auto Fields(auto& self) { return std::tie(self.name); }
};

struct Ping {
    double sentAt = 0;  ///< seconds on the client's own clock
    static auto Fields(auto& self) { return std::tie(self.sentAt); }
};

struct Enter {
    WayIn way = WayIn::Join;
    std::string room;
    RoomOptions options;
    static auto Fields(auto& self) { return std::tie(self.way, self.room, self.options); }
};

struct Leave {
    static auto Fields(auto&) { return std::tie(); }
};

// From a client, and passed on to other members.

struct StoreScene {
    std::string scene;
    static auto Fields(auto& self) { return std::tie(self.scene); }
};

struct Spawn {
    ViewId view = 0;
    std::string path;
    glm::vec3 position;
    glm::quat rotation;
    NetValues data;
    static auto Fields(auto& self) { return std::tie(self.view, self.path, self.position, self.rotation, self.data); }
};

struct Stream {
    ViewId view = 0;
    double sentAt = 0;  ///< seconds on the shared clock
    NetValues values;
    static auto Fields(auto& self) { return std::tie(self.view, self.sentAt, self.values); }
};

struct Call {
    std::string method;
    PlayerId player = 0;  ///< the target on the way to the server, the sender on the way from it
    static auto Fields(auto& self) { return std::tie(self.method, self.player); }
};

// From the server.

struct Pong {
    double sentAt = 0;  ///< the ping's
    double serverTime = 0;
    static auto Fields(auto& self) { return std::tie(self.sentAt, self.serverTime); }
};

/// Changes of the lobby list. A room that the client does not know yet goes to the end of its list.
struct LobbyUpdate {
    bool reset = false;
    std::vector<std::string> removed;
    std::vector<Room> changed;
    static auto Fields(auto& self) { return std::tie(self.reset, self.removed, self.changed); }
};

/// The room's objects follow as `Spawn` messages, `objects` of them, before anything else of the room.
struct Entered {
    bool created = false;
    PlayerId you = 0;
    Room room;
    std::vector<RoomPlayer> players;  ///< longest-present first; the first is the master
    std::string scene;
    std::uint16_t objects = 0;
    static auto Fields(auto& self) {
        return std::tie(self.created, self.you, self.room, self.players, self.scene, self.objects);
    }
};

struct Refused {
    static auto Fields(auto&) { return std::tie(); }
};

struct PlayerJoined {
    RoomPlayer player;
    static auto Fields(auto& self) { return std::tie(self.player); }
};

struct PlayerLeft {
    PlayerId player = 0;
    static auto Fields(auto& self) { return std::tie(self.player); }
};

/// What a write really changed. Its writer always gets one, even an empty one, as the receipt.
struct RoomChanged {
    PlayerId writer = 0;
    RoomChange change;
    static auto Fields(auto& self) { return std::tie(self.writer, self.change); }
};

using Request = std::variant<Hello, SetName, Ping, Enter, Leave, RoomChange, StoreScene, Spawn, Stream, Call>;
using Notice = std::variant<Pong, LobbyUpdate, Entered, Refused, PlayerJoined, PlayerLeft, RoomChanged, StoreScene,
                            Spawn, Stream, Call>;

/// Clock probes and streams are worthless when late, so they are never sent again.
template <class... Messages>
Delivery DeliveryOf(const std::variant<Messages...>& message) {
    constexpr bool perishable[] = {
        (std::is_same_v<Messages, Ping> || std::is_same_v<Messages, Pong> || std::is_same_v<Messages, Stream>)...};
    return perishable[message.index()] ? Delivery::Unreliable : Delivery::Reliable;
}

Packet EncodeRequest(const Request& request);
Packet EncodeNotice(const Notice& notice);

/// Empty for anything truncated, oversized or mistyped, or that holds a number that is not finite.
std::optional<Request> DecodeRequest(PacketView packet);
std::optional<Notice> DecodeNotice(PacketView packet);

/// The size of a table on the wire.
std::size_t EncodedSize(const RoomProperties& properties);

}  // namespace kestrune::RoomWire
