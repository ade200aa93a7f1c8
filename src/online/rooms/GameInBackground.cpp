#include "online/rooms/GameInBackground.h"

#include "accounts/Authenticator.h"
#include "core/Memory.h"
#include "core/SceneNames.h"
#include "online/rooms/Resume.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

constexpr float ReconnectDelay = 4;  ///< seconds

void Reconnect() {
    const std::string& code = Memory::RoomServiceRegionCode;
    Log::Info("Reconnecting to the room service, region {}", code);
    if (EqualsIgnoringCase(code, "OFF")) return GameInBackground::ConnectToRoomService();

    const std::optional<int> region = ParseInt(code);
    if (!region) return Log::Error("The room service's region code is no number");
    if (Rooms().IsOffline()) Log::Warning("disabled the offline mode. No longer offline.");
    Rooms().ResumeQueue();
    GameInBackground::ConnectToRoomService(region);
}

}  // namespace

void GameInBackground::ConnectToRoomService(std::optional<int> region) {
    Rooms().Connect(Format(Memory::onlineVersion, "0.00"), region);
}

void GameInBackground::OnWake() {
    if (instance) {
        Owner().Destroy();
    } else {
        instance = this;
    }
    Owner().KeepAcrossScenes();
    Authenticator::Init();
}

void GameInBackground::OnStart() {
    if (Memory::IPv6OfflineModeToggle) {
        Rooms().SetOffline(true);
    } else if (!Rooms().IsConnected()) {
        ConnectToRoomService();
    }
}

void GameInBackground::OnFrame() {
    FollowPause();
    CountDownToReconnect();
}

void GameInBackground::OnPauseChanged(bool paused) {
    if (isPaused_ && !paused && Device::Kind() == DeviceKind::Android) UpdateTournamentTimesFromPause();
    isPaused_ = paused;
}

void GameInBackground::FollowPause() {
    if (isPaused_ && !resumePending_) {
        Log::Info("Game Paused");
        resumePending_ = true;
        // In the menus the current car may hold changes that the autosave has yet to write into its record.
        if (Scenes::Current() == SceneName::Menu)
            GoldMenu::SaveVehicleChanges(static_cast<float>(Time::Real()), 0);
        else
            GoldMenu::SaveData();
    } else if (!isPaused_ && resumePending_ && !SceneName::IsRace(Scenes::Current())) {
        Log::Info("Game Resumed");
        resumePending_ = false;
        OnResumedFromPause();
    }
}

void GameInBackground::CountDownToReconnect() {
    if (!reconnectIn_ || Scenes::Current() != SceneName::Menu) return;
    *reconnectIn_ -= Time::Delta();
    // An offline run that is just being started would swallow the attempt.
    const bool entering = Rooms().InRoom() || Rooms().State() == RoomState::Joining;
    if (*reconnectIn_ > 0 || Memory::IPv6OfflineModeToggle || entering) return;
    reconnectIn_.reset();
    Reconnect();
}

void GameInBackground::OnDisconnectedFromRoomService() {
    Log::Info("OnDisconnectedFromRoomService");
    Rooms().SetOffline(true);
    reconnectIn_ = ReconnectDelay;
}

void GameInBackground::OnConnectionFail(DisconnectCause cause) {
    Log::Info("OnConnectionFail: {}", NameOf(cause));
    Rooms().Disconnect();
    // The room client keeps no ticket: every connect sends only the version, the region and the player's name, so
    // the next one starts afresh as it is.
    if (cause == DisconnectCause::TicketExpired) Log::Info("Resetting Auth Ticket");
}

void GameInBackground::OnFailedToConnectToRoomService(DisconnectCause cause) {
    Log::Info("OnFailedToConnectToRoomService: {}", NameOf(cause));
}

void GameInBackground::OnLeftRoom() {
    // The next race may have parked it again already.
    if (!Rooms().InRoom() && Rooms().State() != RoomState::Joining) StartRace::RestoreDelayBox();
}

}  // namespace kestrune
