#pragma once

#include <limits>

#include "platform/rooms/wire/NetValue.h"

namespace kestrune {

/// A member's number within one room: from 1, in order of arrival, never reused.
using PlayerId = std::int32_t;

/// A networked object's number within one room.
using ViewId = std::int32_t;

/// Each player numbers its objects from its own id times this, so creating one needs no round trip.
inline constexpr ViewId ViewsPerPlayer = 1000;
inline constexpr PlayerId LastPlayerId = std::numeric_limits<ViewId>::max() / ViewsPerPlayer - 1;
constexpr PlayerId OwnerOfView(ViewId view) { return view / ViewsPerPlayer; }

struct RoomPlayer {
    PlayerId id = 0;
    std::string name;

    static auto Fields(auto& self) { return std::tie(self.id, self.name); }
};

/// What a room is created with. It starts open and visible.
struct RoomOptions {
    int maxPlayers = 1;
    RoomProperties properties;
    std::vector<std::string> listedKeys;  ///< the properties that the lobby list shows

    static auto Fields(auto& self) { return std::tie(self.maxPlayers, self.properties, self.listedKeys); }
};

/// A room as its members see it. In the lobby list it has only its listed properties.
struct Room {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 1;
    bool open = true;
    bool visible = true;
    RoomProperties properties;

    bool operator==(const Room&) const = default;
    static auto Fields(auto& self) {
        return std::tie(self.name, self.playerCount, self.maxPlayers, self.open, self.visible, self.properties);
    }
};

/// A write to a room. What is left empty stays as it is; properties merge by key.
struct RoomChange {
    std::optional<bool> open;
    std::optional<bool> visible;
    std::optional<int> maxPlayers;
    RoomProperties properties;

    bool IsEmpty() const { return !open && !visible && !maxPlayers && properties.empty(); }
    static auto Fields(auto& self) { return std::tie(self.open, self.visible, self.maxPlayers, self.properties); }
};

/// Writes `change` into `room` and returns the part of it that made a difference.
RoomChange Apply(const RoomChange& change, Room& room);

/// One line for the log. It leaves out the name and the properties, in which PINs travel.
std::string Describe(const Room& room);

}  // namespace kestrune
