// The race room as the race scene keeps it: who may come in, and when.
#include <list>

#include "core/MenuDriver.h"
#include "driver/RaceEntry.h"
#include "online/rooms/RaceRoomParameters.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "race/scene/RacingInGame.h"
#include "support/LobbyTest.h"
#include "support/ScriptedPlayer.h"
#include "vehicle/CarData.h"

namespace kestrune {
namespace {

// Races the game against scripted players on the same server. They act only when stepped, so waits
// that involve them go through Wait or call Step in their condition.
class RaceRoom : public LobbyTest {
protected:
    ScriptedPlayer& Connect() {
        ScriptedPlayer& player = others.emplace_back(server, Time::Real);
        player.loadsTrackWhenCreated = false;
        player.client.Connect("310390.00");
        Wait(0.1);
        return player;
    }

    /// Joins the player's room, with a car of its own or without.
    ScriptedPlayer& Arrive(bool withCar) {
        // The game must already be in a room, since the newcomer joins that one by name.
        ScriptedPlayer& player = Connect();
        player.client.JoinRoom(Rooms().CurrentRoom()->name);
        Wait(0.5);
        if (withCar) {
            // A copy of the player's own car under another name, so that the newcomer brings a
            // complete one.
            CarData car = CurrentCarData();
            car.UserName = "Bob";
            player.client.CreateObject(BodyModelPath(car), {}, {}, PackCarData(car));
        }
        return player;
    }

    /// Lets game time pass for everybody.
    void Wait(double seconds) {
        const double until = Time::Real() + seconds;
        // Each poll steps the other players before it looks at the clock. The timeout is a second
        // longer than the wait, so the wait ends first.
        game.WaitFor(
            "time", [&] { return Step(), Time::Real() >= until; }, seconds + 1);
    }

    void Step() {
        for (ScriptedPlayer& player : others) player.Step();
    }

    /// Another player hosts a bracket race in the left lane, and the player joins it from the race hub.
    ScriptedPlayer& HostForGuest() {
        MenuDriver::ActivateRacing("Bracket");
        ScriptedPlayer& host = Connect();
        RaceRoomParameters race{.RoomName = "Bob42"};
        race.lobbyOptions.SetRoomType(RoomType::Bracket);
        race.lobbyOptions.SetTrack(Location::dragstrip);
        // With the host on the left, the player who joins is given the right lane.
        race.lobbyOptions.SetLane(Lane::Left);
        host.client.CreateRoom(race.RoomName, GetStandardRoomOptions(race));
        Wait(0.1);
        host.client.LoadScene("_Track_v2");
        Wait(0.1);
        StartRace::JoinRace(race, race.RoomName);
        // The host has to be stepped while the player's scene loads.
        game.WaitFor("no race scene", [&] { return Step(), Scenes::Current() == "_Track_v2" && Memory::vehicle[0]; });
        return host;
    }

    static bool WasKicked(ScriptedPlayer& player) { return Contains(Join(player.TakeHeard(), ","), "KickPlayer"); }

    static const Room& CurrentRoom() { return *Rooms().CurrentRoom(); }
};

TEST_F(RaceRoom, OpensToSpectatorsOnceTheOpponentsCarHasCome) {
    EnterRace(game, {.mode = "Bracket"});
    EXPECT_FALSE(CurrentLobbyOptions()->RoomFull());

    ScriptedPlayer& opponent = Arrive(true);
    // The room shuts as soon as somebody arrives. Once the car is found to have come, it opens
    // again for up to 12, while RoomFull stays set because both lanes are taken.
    EXPECT_FALSE(CurrentRoom().open);
    EXPECT_TRUE(CurrentLobbyOptions()->RoomFull());
    Wait(4);
    EXPECT_FALSE(WasKicked(opponent));
    EXPECT_TRUE(CurrentRoom().open);
    EXPECT_EQ(CurrentRoom().maxPlayers, 12);
    EXPECT_TRUE(CurrentLobbyOptions()->RoomFull());
    EXPECT_TRUE(Memory::isReplayRecording);
}

TEST_F(RaceRoom, SendsAwayANewcomerWithoutACarAndWaitsForAnotherOnlyBeforeTheStart) {
    EnterRace(game, {.mode = "TandT"});
    ScriptedPlayer& early = Arrive(false);
    Wait(4);
    EXPECT_TRUE(WasKicked(early));
    EXPECT_TRUE(CurrentRoom().open);
    EXPECT_FALSE(CurrentLobbyOptions()->RoomFull());
    // The car is still held, since before the start the room goes back to waiting for an opponent.
    EXPECT_TRUE(Memory::LockedCar);
    early.client.LeaveRoom();

    // The run goes on alone, and a spectator who comes in the middle of it is only sent away.
    Memory::LockedCar = false;
    // With the run under way there is no more waiting for an opponent: the next newcomer is sent
    // away too, but the room stays closed and the car free.
    Play("pass 0.05");
    ScriptedPlayer& late = Arrive(false);
    Wait(4);
    EXPECT_TRUE(WasKicked(late));
    EXPECT_FALSE(CurrentRoom().open);
    EXPECT_TRUE(CurrentLobbyOptions()->RoomFull());
    EXPECT_FALSE(Memory::LockedCar);
}

TEST_F(RaceRoom, IsLeftOnAKickFromItsMasterAloneAndShowsNoTimeSlip) {
    ScriptedPlayer& host = HostForGuest();
    const std::string lobby = Memory::GameScreen;
    RacingInGame& room = *World::FindComponent<RacingInGame>();
    // Handed straight to the component instead of being sent by the host, so it must be ignored
    // although it names the local player.
    room.OnRemoteCall("KickPlayer", {.id = Rooms().LocalPlayerId()});
    Wait(0.5);
    EXPECT_TRUE(Rooms().InRoom());

    // The same call from the host, who made the room and is its master, is obeyed.
    host.client.Call("KickPlayer", Rooms().LocalPlayerId());
    game.WaitFor("no menu scene", [&] { return Step(), Scenes::Current() == "_Garage"; });
    game.Wait(0.5);
    EXPECT_FALSE(Rooms().InRoom());
    // The menu is back on the screen from before the kick, not on a time slip.
    EXPECT_EQ(Memory::GameScreen, lobby);
}

TEST_F(RaceRoom, IsClosedAndHiddenWhenItsMasterLeaves) {
    ScriptedPlayer& host = HostForGuest();
    EXPECT_EQ(Memory::Lane, Lane::Right);
    EXPECT_TRUE(CurrentRoom().visible);

    host.client.LeaveRoom();
    Wait(0.5);
    // The role of master passes to the player who is left, and the two checks below depend on it:
    // this game now has to close and hide the room.
    ASSERT_TRUE(Rooms().IsMaster());
    EXPECT_FALSE(CurrentRoom().open);
    EXPECT_FALSE(CurrentRoom().visible);
}

}  // namespace
}  // namespace kestrune
