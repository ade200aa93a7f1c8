#pragma once

namespace kestrune {

struct GameOptions;

/// Points the room client at the host and port of the server that the options name. Without one it keeps the room
/// core in this process.
void LinkRooms(const GameOptions& options);

}  // namespace kestrune
