/*
 * Sets the mode and the free-roam flag, asks for a room with the entry's options, and runs frames
 * until a race scene has the player's car.
 */
#include "driver/RaceEntry.h"

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "driver/Driver.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"

namespace kestrune {

void EnterRace(Driver& driver, const RaceEntry& entry) {
    driver.WaitFor("no room service", [] { return Rooms().IsConnected(); });
    MenuDriver::ActivateMain("RaceMenu");
    MenuDriver::UpdateGameSubScreen(entry.mode);
    Memory::freeRoam = entry.track == Location::freeRoam;

    RaceRoomParameters room;
    // Free roam is told by the flag in Memory, so the room itself gets no track.
    room.lobbyOptions.SetTrack(Memory::freeRoam ? Location::none : entry.track);
    room.lobbyOptions.SetTree(entry.tree);
    room.lobbyOptions.SetLane(entry.lane);
    StartRace::NewRace(room);
    driver.WaitFor("no car on the track", [] { return SceneName::IsRace(Scenes::Current()) && Memory::vehicle[0]; });
    driver.Frame();
}

}  // namespace kestrune
