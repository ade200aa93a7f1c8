#pragma once

#include "platform/rooms/RoomListener.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// The panels of the licence tests and of the career tournaments' rounds.
class RaceCareer : public Component, public RoomListener {
public:
    void OnCreatedRoom() override;
    void OnRoomServiceCreateRoomFailed() override { feeDue_ = 0; }

private:
    void OnGui(Gui& gui) override;

    void DrawLeftPanelLicenseOptions(Gui& gui);
    void StartLicenseTest(int fee);
    static void DrawLeftPanelTournamentOptions(Gui& gui);

    int feeDue_ = 0;  ///< taken once the test's room exists
};

}  // namespace kestrune
