#pragma once

#include <optional>
#include <string>

#include "core/Memory.h"
#include "platform/gui/Gui.h"

// The pieces of a ladder round's page, which the official classes and the custom tournament's lobby share. They serve
// the open sub-screen, and draw in the current skin.
namespace kestrune {

/// The room in which the two players of a pair meet.
struct RoundRoom {
    std::string name;
    bool isHigherPosition = false;  ///< the player has the smaller slot number, and may enter first
};

/// Empty for a player who is not on the ladder or is out. Also draws an official pairing's title, and tells the header
/// whether the player is on the clock.
std::optional<RoundRoom> CreateTournamentRaceRoomName(Gui& gui, const SeriesState& series);

/// The player has yet to win the current round, and has an opponent in it.
bool CanStartNextRaceHelper(const SeriesState& series);

/// Sets up a recorded race with locked cars, on the track of that `Memory::TrackIndex`.
void PrepareRoundRace(int trackIndex);
/// The lower slot waits out the first seconds of a round, so that the higher one makes the room.
bool MayEnterRound(const SeriesState& series, const RoundRoom& room);
/// Draws "ENTER" once the player may enter. On a press it notes the round, sets the join countdown and answers true.
bool DrawEnterButton(Gui& gui, const SeriesState& series, const RoundRoom& room, std::string_view style = "Button",
                     std::string_view text = "ENTER");

/// The loading text of a round's race.
std::string SetLoadingText(int round);

/// The picture with the round's number in it, whose top is at `y`.
void DrawRoundNumber(Gui& gui, int round, float y = 0.16f);
/// "Round Change In : " and the seconds, or "Round Change In Progress".
void DrawRoundChangeLine(Gui& gui, int roundChangeTime, float y = 0.62f);
void WarnWrongVehicleType(Gui& gui);

void DisplayEliminatedMessage(Gui& gui, int round);
void DisplayLadderLoadingMessage(Gui& gui, int round);
void DisplayTournamentCompletedMessage(Gui& gui, int round);
void DisplayRoundChangeMessage(Gui& gui, int round, bool isCompetitor, int roundChangeTime);

}  // namespace kestrune
