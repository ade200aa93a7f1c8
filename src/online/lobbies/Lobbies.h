#pragma once

#include <array>

#include "online/lobbies/LobbyScreen.h"

namespace kestrune {

/// Each racer runs against a dial-in of his own.
class BracketRace : public LobbyScreen {
    void DrawHostPanel(Gui& gui, const Lobby& lobby) override;
};

/// Both run against 8.50, without a delay box.
class RaceIndex : public LobbyScreen {
    void DrawHostPanel(Gui& gui, const Lobby& lobby) override;
};

/// The heads-up lobby and the big-wheel lobby.
class RacePro : public LobbyScreen {
    void DrawHostPanel(Gui& gui, const Lobby& lobby) override;
    void DrawHeadsUpPanel(Gui& gui, const Lobby& lobby);
    void DrawBigWheelPanel(Gui& gui, const Lobby& lobby);
    void DisplayWagerSelector(Gui& gui);
    int Wager() const;

    std::array<int, 4> grudgeMoney_{};  ///< the big-wheel wager's digits, in ten thousands
};

/// The drag-radial lobby and the grudge lobby.
class RaceGrudge : public LobbyScreen {
    void DrawHostPanel(Gui& gui, const Lobby& lobby) override;
    void DrawFooter(Gui& gui, const Lobby& lobby) override;
    void DrawList(Gui& gui, const Lobby& lobby) override;

    void DrawDragRadialPanel(Gui& gui, const Lobby& lobby);
    /// Gives the lane in which the player asks to host, or none.
    Lane DrawHostingRow(Gui& gui);

    float messageTimer_ = 0;  ///< by which the banner and the note on struck rows take turns
};

/// The scrolling panel that edits `Memory::BattleSetup`.
void DrawGrudgeSettings(Gui& gui);
/// Draws the waiting grudge races, and joins the one that is tapped.
void ListGrudgeRooms(Gui& gui);

}  // namespace kestrune
