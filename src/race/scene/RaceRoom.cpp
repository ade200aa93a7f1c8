// Keeping the room in step with the race, and the way back to the menus.
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "online/rooms/RaceRoomParameters.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/RoomTypes.h"
#include "online/rooms/ThirdPersonNetwork.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/gui/Gui.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "race/scene/Banner.h"
#include "race/scene/Dashboard.h"
#include "race/scene/RacingInGame.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"

namespace kestrune {
namespace {

constexpr char KickPlayer[] = "KickPlayer";
constexpr double SecondsForCarToArrive = 4;
constexpr int RoomWithSpectators = 12;

/// Rooms without the packed word carry the flag under a key of its own.
void SetRoomFlag(void (LobbyViewableParameters::*set)(bool), const char* legacyKey, bool value) {
    // The word is a copy, so the changed flag reaches the room only through SetProperties.
    if (std::optional<LobbyViewableParameters> word = CurrentLobbyOptions()) {
        (*word.*set)(value);
        Rooms().SetProperties({{"O", word->options}});
    } else {
        Rooms().SetProperties({{legacyKey, value}});
    }
}

bool RaceHasStarted() {
    return TimingSystem::lightIndexL != TreePhase::Idle || TimingSystem::lightIndexR != TreePhase::Idle;
}

// Runs once the newcomer's car has had its time to arrive. Two cars mean that the race can go on.
// With any other count the newcomer is sent away, and the room opens for another opponent only if
// no extra car is there and the tree is still idle.
void ConfirmVehicleLoaded(PlayerId newcomer) {
    if (!Rooms().InRoom()) return;
    const size_t cars = World::FindAllByTag("PlayerVehicle").size();
    if (cars == 2) {
        Memory::isReplayRecording = true;
        // The room was closed when the newcomer joined. It opens again with places for spectators,
        // while its full flag stays set.
        Rooms().ChangeRoom({.open = true, .maxPlayers = RoomWithSpectators});
        return;
    }
    Rooms().Call(KickPlayer, newcomer);
    if (cars > 2 || RaceHasStarted()) return;
    Rooms().SetRoomOpen(true);
    RacingInGame::SetRoomFullPropertyTo(false);
    // The car that stays behind is held at the line again until there is an opponent.
    Memory::LockedCar = true;
}

}  // namespace

void RacingInGame::SetRoomFullPropertyTo(bool full) {
    SetRoomFlag(&LobbyViewableParameters::SetRoomFull, RoomKeys::RoomFull, full);
}

void RacingInGame::SetRoomRaceStartedPropertyTo(bool started) {
    SetRoomFlag(&LobbyViewableParameters::SetRaceStarted, RoomKeys::RaceStarted, started);
}

void RacingInGame::OnJoinedRoom() {
    if (Rooms().IsMaster() || !Rooms().InRoom()) return;
    Memory::createdTournamentRace = false;
    Memory::isReplayRecording = true;
    // This is one of two calls that a tournament's joiner needs, the other coming from OnStart.
    // InstantiateMyCar only notes the first and creates the car on the second, in whichever order
    // they come.
    if (Options::IsTournamentRound() && !Memory::isSpectating && RoomList::AdoptTournamentRoom()) InstantiateMyCar();
}

void RacingInGame::OnRoomServicePlayerConnected(const RoomPlayer& player) {
    Log::Info("OnPlayerConnected: {}", player.name);
    ThirdPersonNetwork::nameTransmissionCountdown = 3;
    // The room is marked full and closed before the wait, so that no second opponent comes in
    // while the first one's car is on its way.
    SetRoomFullPropertyTo(true);
    Rooms().SetRoomOpen(false);
    // Only the id is captured, as the reference to the player need not outlive this call.
    After(SecondsForCarToArrive, [id = player.id] { ConfirmVehicleLoaded(id); });
}

void RacingInGame::OnRoomServicePlayerDisconnected(const RoomPlayer& player) {
    Log::Info("OnPlayerDisconneced: {}", player.name);
}

void RacingInGame::OnRoomServiceInstantiate(const RoomPlayer& sender) {
    Log::Info("OnRoomServiceInstantiate: {}", sender.name);
}

void RacingInGame::OnMasterClientSwitched(const RoomPlayer&) { Rooms().ChangeRoom({.open = false, .visible = false}); }

void RacingInGame::OnRemoteCall(std::string_view method, const RoomPlayer& sender) {
    // Only the master may send a player away; the same call from anyone else is ignored.
    if (method != KickPlayer || sender.id != Rooms().MasterId()) return;
    Memory::wasPlayerJustKickedTracker = true;
    // A player sent away has run no race, so the state is reset without the payments of ExitRace.
    // This also sets raceExited, which makes the EndRace that follows from OnLeftRoom do nothing.
    Dashboard::ResetRaceState();
    Rooms().LeaveRoom();
}

/// The cars go with the room, so the run is settled as soon as the link breaks.
void RacingInGame::OnConnectionFail(DisconnectCause) { EndRace(); }

void RacingInGame::OnLeftRoom() { LoadMenuScene(); }

void RacingInGame::OnFailedToConnectToRoomService(DisconnectCause) {
    Log::Info("OnFailedToConnectToRoomService");
    LoadMenuScene();
}

void RacingInGame::OnDisconnectedFromRoomService() {
    Log::Info("OnDisconnectedFromRoomService");
    LoadMenuScene();
}

void RacingInGame::LoadMenuScene() {
    // Leaving the room and losing the connection can both lead here, and EndRace may itself leave
    // the room. The flag is set first, so the menu is loaded once.
    if (std::exchange(leaving_, true)) return;
    EndRace();
    MenuDriver::ChangeScene();
    Scenes::LoadInBackground(SceneName::Menu);
}

void RacingInGame::EndRace() {
    // Both ways out set raceExited, so a broken link followed by the way to the menu settles the
    // run once. Spectators and replays have nothing to settle.
    if (Dashboard::raceExited) return;
    (Memory::isSpectating || Memory::Replay ? Dashboard::ResetRaceState : Dashboard::ExitRace)();
}

void RacingInGame::OnGui(Gui& gui) {
    // The share of the menu scene that has loaded; the count shows once the load is under way.
    const float loaded = leaving_ ? Scenes::Progress() : 0;
    if (loaded <= 0 && !Memory::UnloadingLevel) return;
    gui.Use("GUI_Loading", 0);
    gui.SetFontSize({"VsText", "VsTextShadow"}, 22);
    DrawLoadingBanner(gui, "Loading Main Menu... " + (loaded > 0 ? Format(loaded * 100, "0") + "%" : ""));
    // From here the load's own progress keeps the banner up. Until then the flag shows it without
    // a percentage.
    if (loaded > 0) Memory::UnloadingLevel = false;
}

}  // namespace kestrune
