#pragma once

#include "online/rooms/ListedRace.h"
#include "platform/gui/Gui.h"

namespace kestrune {

/// Four digits, each of which may be unset.
using PinDigits = std::array<std::optional<int>, 4>;

/// The join list of the lobbies, and what other screens read from a room.
namespace RoomList {

/// The PIN that the player offers to rooms. The lobbies edit it.
inline PinDigits pin;

// The list

/// Draws the rooms of one type, and joins the one that is tapped.
void CreateList(Gui& gui, RoomType roomType);

// The height of a list, in screens: above a banner, and without one.
inline constexpr float ShortList = 0.48f;
inline constexpr float TallList = 0.535f;

Rect ListArea(float height = ShortList);
/// The title and the line above a list.
void DrawHeading(Gui& gui, std::string_view title);
/// What stands in a list's place while the player waits for a custom tournament.
void DrawWaitingNotice(Gui& gui);
/// The scroll view of a list, which lasts as long as the result.
Gui::Scope BeginRows(Gui& gui, size_t count, float height = ShortList);

/// For every list of rooms, inside its scroll view: the rectangle of a row's text, `width` screens less the left
/// offset.
Rect RowAt(int row, float width = 0.71f);
/// The creator's team tag in its colour, in front of the row's text.
void DrawTeamTag(Gui& gui, const ListedRace& race, int row);
/// The style of a row by the colour of its creator's name: `base`, with "Blue" or "Gold" appended.
std::string RowStyle(const ListedRace& race, const std::string& base = "TableRow");

// Its texts. Other players' words in them are safe from being read as tags.

std::string GenerateRoomName(const ListedRace& race);
std::string GenerateCustomTournamentRaceRoomName(const ListedRace& race);
std::string DialIn2String(const DialDigits& digits);
std::string GetVehicleTypeRestrictionsString(RaceVehicleTypeRestriction restriction);
std::string ShortFormatWager(int wager);
std::string ShortFormatCustomWager(int wager);

// Who may join

bool CheckPin(std::string_view roomPin, std::string_view playerPin);
RaceRoomParameters CreateJoinRoomParameters(const ListedRace& race);
/// Whether the current car may race there.
bool CheckRoomRequirements(const RaceRoomParameters& parameters);
bool BigWheelRoomRequirements();
bool CustomWarzoneRoomRequirements(const RaceRoomParameters& parameters);
bool CheckAvailableCash(int wager, bool isGoldWager, bool flashWarningText);

// The room that the player is in

/// `parameters` with the words "O" and "R" of `properties`, where it has them.
RaceRoomParameters ExtractLobbyViewableRoomParameters(const RoomProperties& properties, RaceRoomParameters parameters);
/// It is a tournament's room, and another player created it.
bool JoinedTournamentRace();
/// Makes the player the guest, in the lane that the creator did not take.
void SetJoinedTournamentParameters(const RaceRoomParameters& parameters);
/// On entering a round's room: takes over its words, and the guest's side if another player created it.
/// Returns whether one did.
bool AdoptTournamentRoom();

}  // namespace RoomList
}  // namespace kestrune
