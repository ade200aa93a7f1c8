#pragma once

#include <array>

#include "platform/rooms/RoomListener.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// Sets a race scene up with its cars, keeps the room in step with the race, and leads back to the menus.
class RacingInGame : public Component, public RoomListener {
public:
    /// The rpm at which the computer leaves each gear.
    static inline std::array<int, 6> ShiftRPM{7500, 7500, 7500, 7500, 7500, 7500};

    static void SetRoomFullPropertyTo(bool full);
    static void SetRoomRaceStartedPropertyTo(bool started);

    Handle<Object> SpawnLeft;
    Handle<Object> SpawnRight;

    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnMasterClientSwitched(const RoomPlayer& master) override;
    void OnRoomServicePlayerConnected(const RoomPlayer& player) override;
    void OnRoomServicePlayerDisconnected(const RoomPlayer& player) override;
    void OnRoomServiceInstantiate(const RoomPlayer& sender) override;
    void OnRemoteCall(std::string_view method, const RoomPlayer& sender) override;
    void OnConnectionFail(DisconnectCause cause) override;
    void OnFailedToConnectToRoomService(DisconnectCause cause) override;
    void OnDisconnectedFromRoomService() override;

private:
    void OnSwitchOn() override;
    void OnStart() override;
    void OnGui(Gui& gui) override;

    void InstantiateMyCar();
    void InstantiateOpponent();
    void LoadMenuScene();
    /// Settles a driver's run, unless that has been done.
    static void EndRace();

    bool readyToInstantiateCarInTournament_ = false;
    bool leaving_ = false;
};

}  // namespace kestrune
