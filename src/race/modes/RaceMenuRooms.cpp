// From a room into its race scene. The hub hears these whichever screen is shown.
#include <utility>

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "header/Header.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/RaceMenu.h"

namespace kestrune {
namespace {

/// A room with more seats gathers a custom tournament's field.
constexpr int LargestRaceRoom = 12;

bool IsTournamentMode() { return Contains(Memory::GameSubScreen, "Race"); }

const char* RaceScene() {
    if (Memory::freeRoam) return SceneName::FreeRoam;
    switch (static_cast<Location>(Memory::TrackIndex)) {
        case Location::dragstrip: return SceneName::FirstStrip;
        case Location::theRock: return SceneName::SecondStrip;
        default: return SceneName::City;
    }
}

/// The room service turns a room asked for during a connect that then fails into an offline one. That suits a run
/// alone; a race against another player would wait there for nobody.
bool IsStrandedWithoutOpponent() {
    const bool connectionLost = Rooms().IsOffline() && !Memory::IPv6OfflineModeToggle;
    const auto options = CurrentLobbyOptions();
    return connectionLost && options && options->NeedsOpponent();
}

void MoveToGameScene(const Room& room) {
    Log::Info("Room: {}", Describe(room));
    if (std::exchange(Memory::createdCustomTournamentRace, false)) return;
    Rooms().PauseQueue();
    Rooms().LoadScene(RaceScene());
}

}  // namespace

void RaceMenu::OnCreatedRoom() {
    if (IsStrandedWithoutOpponent()) return GiveUpStrandedRoom();
    if (IsTournamentMode()) Memory::createdTournamentRace = true;
    if (const Room* room = Rooms().CurrentRoom()) MoveToGameScene(*room);
}

void RaceMenu::OnJoinedRoom() {
    const Room* room = Rooms().CurrentRoom();
    if (!room) return Log::Info("Null Room");

    if (room->maxPlayers > LargestRaceRoom) {
        Memory::MaxCarCount = room->maxPlayers;
    } else if (const auto options = CurrentLobbyOptions(); options && !options->IsTournament()) {
        // Nobody else gets in while the racers load the scene.
        Rooms().SetRoomOpen(false);
    }
    if (!IsTournamentMode()) return;
    Header::OnTheClock = Header::PreparingRound = false;
    RoomList::AdoptTournamentRoom();
}

void RaceMenu::OnRoomServiceCreateRoomFailed() { Memory::createdCustomTournamentRace = Memory::freeRoam = false; }

/// As a failed creation; the lobby's network line then says why, so the run-up to the race goes and the lobby,
/// which the run-up switched off, comes back.
void RaceMenu::GiveUpStrandedRoom() {
    Log::Info("The room was made offline and has nobody to race: left");
    Rooms().LeaveRoom();
    Memory::LoadingText.clear();
    MenuDriver::EnableSubMenuScript();
    OnRoomServiceCreateRoomFailed();
}

void RaceMenu::OnRoomServiceJoinRoomFailed() {
    Memory::Record = Memory::Replay = Memory::freeRoam = false;
    Memory::LoadingText.clear();
    MenuDriver::ReturnToPreviousMenuState();
    Rooms().LeaveRoom();
}

}  // namespace kestrune
