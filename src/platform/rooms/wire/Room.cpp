/*
 * Merges a write into a room and reports which parts took effect, so that a caller can relay just
 * those, and formats a room for the log.
 */
#include "platform/rooms/wire/Room.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

template <class T>
std::optional<T> Assign(const std::optional<T>& value, T& field) {
    if (!value || *value == field) return std::nullopt;
    field = *value;
    return value;
}

}  // namespace

RoomChange Apply(const RoomChange& change, Room& room) {
    RoomChange effect{.open = Assign(change.open, room.open),
                      .visible = Assign(change.visible, room.visible),
                      .maxPlayers = Assign(change.maxPlayers, room.maxPlayers)};
    for (const auto& [key, value] : change.properties) {
        const auto [slot, added] = room.properties.try_emplace(key, value);
        // A new key already has its value from try_emplace and goes on to be reported. Equality
        // includes the type, so an int 1 over a float 1 counts as a change.
        if (!added && slot->second == value) continue;
        slot->second = value;
        effect.properties.emplace(key, value);
    }
    return effect;
}

std::string Describe(const Room& room) {
    return fmt::format("{}, {}, {}/{} players", room.open ? "open" : "closed", room.visible ? "visible" : "hidden",
                       room.playerCount, room.maxPlayers);
}

}  // namespace kestrune
