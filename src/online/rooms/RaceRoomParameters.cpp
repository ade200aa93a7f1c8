/*
 * Translates between race parameters and the property map that a room carries. Two of the
 * `GetStandardRoomOptions` overloads write such a map through `ListedRoom`, while the lobby
 * functions read the packed integers back through `PackedWord`. Writer and reader meet only in the
 * `RoomKeys`, so a key or the type of its value has to change on both sides together.
 */
#include "online/rooms/RaceRoomParameters.h"

#include "core/Memory.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"

namespace kestrune {
namespace {

template <class Word>
std::optional<Word> PackedWord(const RoomProperties& properties, std::string_view key) {
    const std::optional<int> word = properties.Get<int>(key);
    return word ? std::optional(Word{*word}) : std::nullopt;
}

/// A room whose properties are all shown in the lobby.
RoomOptions ListedRoom(int maxPlayers, std::initializer_list<RoomProperties::value_type> properties) {
    RoomOptions options{.maxPlayers = maxPlayers, .properties = properties};
    // The keys come from the same list as the values, so a property that a caller adds is listed
    // without a second edit.
    for (const auto& [key, value] : properties) options.listedKeys.push_back(key);
    return options;
}

}  // namespace

// The lower bound of 10 keeps the suffix at two digits, where 7 would give only one.
std::string RaceRoomParameters::DefaultRoomName() { return Memory::UserName + std::to_string(Random::Int(10, 99)); }

std::optional<LobbyViewableParameters> LobbyOptionsOf(const RoomProperties& properties) {
    return PackedWord<LobbyViewableParameters>(properties, RoomKeys::RoomOptions);
}

std::optional<LobbyViewableRestrictions> LobbyRestrictionsOf(const RoomProperties& properties) {
    return PackedWord<LobbyViewableRestrictions>(properties, RoomKeys::RoomRestrictions);
}

std::optional<LobbyViewableParameters> CurrentLobbyOptions() {
    const Room* room = Rooms().CurrentRoom();
    // Outside a room the result is empty, just as for a room without the word.
    return room ? LobbyOptionsOf(room->properties) : std::nullopt;
}

RoomOptions GetStandardRoomOptions() { return {.maxPlayers = 1}; }

RoomOptions GetStandardRoomOptions(int maxPlayers, int wager, const std::string& pin, bool steelBodyOnly) {
    // `RoomFull` is set from the start, whatever `maxPlayers` says.
    return ListedRoom(maxPlayers, {{RoomKeys::RoomFull, true},
                                   {RoomKeys::RoomPin, pin},
                                   {RoomKeys::RoomWager, wager},
                                   {RoomKeys::SteelBodyOnly, steelBodyOnly}});
}

RoomOptions GetStandardRoomOptions(const RaceRoomParameters& parameters) {
    // The words go in as raw integers, the type that `PackedWord` asks for.
    return ListedRoom(parameters.MaxPlayers, {{RoomKeys::RoomOptions, parameters.lobbyOptions.options},
                                              {RoomKeys::RoomRestrictions, parameters.restrictions.options},
                                              {RoomKeys::RoomWager, parameters.Wager},
                                              {RoomKeys::RoomTeamTag, parameters.TeamTag}});
}

}  // namespace kestrune
