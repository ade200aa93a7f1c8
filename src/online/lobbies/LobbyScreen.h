#pragma once

#include <string_view>

#include "online/lobbies/LobbyWidgets.h"
#include "online/rooms/RaceRoomParameters.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// What one online race mode puts into the lobby frame.
struct Lobby {
    std::string_view mode;  ///< its key in `Memory::GameSubScreen`
    std::string_view screen;
    RoomType roomType;
    TreeType tree;
    std::string_view loadingText;
    std::string_view location;  ///< the first information line; empty when the lobby has its own use for that row
    std::string_view payout;
    float feeX = 0.118f;

    /// A room for two on the first strip.
    RaceRoomParameters RoomFor(Lane hostLane) const;
    void Host(const RaceRoomParameters& room) const;
};

/// The frame of every lobby: a panel on the left to host a race, and on the right the races to join.
class LobbyScreen : public Component {
protected:
    virtual void DrawHostPanel(Gui& gui, const Lobby& lobby) = 0;
    /// These two fill the join panel. The list is left out for a restricted account.
    virtual void DrawFooter(Gui& gui, const Lobby& lobby);
    virtual void DrawList(Gui& gui, const Lobby& lobby);

    static void DrawInformation(Gui& gui, const Lobby& lobby);
    static void DrawNoEditors(Gui& gui);
    /// The delay box's editor, on a car that has one.
    static void DrawHeadsUpEditor(Gui& gui);

    /// Draws the guard line if need be. False also while the player waits for a custom tournament.
    static bool MayHost(Gui& gui);
    /// The lane buttons or what stands in for them. A press hosts the lobby's room.
    static void DrawLaneRow(Gui& gui, const Lobby& lobby, RaceVehicleTypeRestriction restriction = {});

private:
    void OnGui(Gui& gui) final;
    void DrawJoinPanel(Gui& gui, const Lobby& lobby);
};

}  // namespace kestrune
