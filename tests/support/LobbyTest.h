#pragma once

#include <list>

#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "support/GameTest.h"
#include "support/ScriptedPlayer.h"

namespace kestrune {

/// A guest in the room service's lobby, with other players that the test scripts.
struct LobbyTest : GameTest {
    LobbyTest() { UseRoomServer(server); }

    void SetUp() override {
        PlayAsGuest();
        game.WaitFor("no lobby", [] { return Rooms().State() == RoomState::InLobby; });
    }

    Dialer server = LocalDialer(Time::Real);
    std::list<ScriptedPlayer> others;
};

}  // namespace kestrune
