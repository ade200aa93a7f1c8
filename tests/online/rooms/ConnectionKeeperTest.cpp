// How the connection keeper answers a failed link.
#include "online/rooms/GameInBackground.h"
#include "platform/base/Log.h"
#include "platform/rooms/RoomClient.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

struct ConnectionKeeper : GameTest {
    void SetUp() override {
        PlayAsGuest();
        game.WaitFor("no lobby", [] { return Rooms().State() == RoomState::InLobby; });
        Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { Log::SetSink(nullptr); }

    bool Logged(std::string_view line) const { return std::ranges::count(logged, line) > 0; }

    std::vector<std::string> logged;
};

// The room service's own cause for an expired ticket never comes from our server, so it is handed over here.
TEST_F(ConnectionKeeper, SaysSoWhenTheTicketHasExpiredAndConnectsAgain) {
    for (const DisconnectCause cause : {DisconnectCause::LinkLost, DisconnectCause::TicketExpired}) {
        GameInBackground::instance->OnConnectionFail(cause);
        EXPECT_EQ(Logged("Resetting Auth Ticket"), cause == DisconnectCause::TicketExpired) << NameOf(cause);
        game.WaitFor(
            "no new connection", [] { return !Rooms().IsOffline() && Rooms().State() == RoomState::InLobby; }, 30);
    }
}

}  // namespace
}  // namespace kestrune
