#pragma once

#include "online/rooms/RaceRoomParameters.h"

/// Turns a race's parameters into `Memory`'s set-up and a request for its room. `RaceMenu` hears the answer and loads
/// the scene.
namespace kestrune::StartRace {

// Both lanes' dial-in, in seconds
inline constexpr float IndexDialIn = 8.5f;
inline constexpr float TournamentIndexDialIn = 6;

/// Hosts a race, under the loading text of its room type unless one is given.
void NewRace(const RaceRoomParameters& parameters, const std::optional<std::string>& loadingText = std::nullopt);
/// Both players of a round call this with the same room name.
void NewTournamentRace(const RaceRoomParameters& parameters, const std::string& loadingText);
void CreateRace(RaceRoomParameters parameters);
void JoinOrCreateRace(RaceRoomParameters parameters);
/// The room in which a custom tournament's field gathers. It loads no scene.
void CreateCustomTournament(RaceRoomParameters parameters);

/// Gives a room the player's colours and team tag.
void SignAsHost(RaceRoomParameters& parameters);

/// Joins a listed room, in the lane that its host did not take. False for a custom tournament, which the backend has
/// to admit the player to first.
bool JoinRace(RaceRoomParameters parameters, const std::string& name);
void JoinCustomTournament(const RaceRoomParameters& roomParams, const std::string& name);
/// The server has charged the fee already; this only makes the shown balance follow.
void MirrorEntryFee(const RaceRoomParameters& tournament);

/// Sets up a recorded run as the host of a room for one: a licence test, a career round, a list or qualifying pass.
void PrepareSoloRun(Location track, Lane lane, const std::string& loadingText);
/// Creates a room for one, to race in rather than watch, named `letter`, the initial of `Memory::Lane`, "00", `owner`,
/// the licence and four digits.
void CreateSoloRoom(char letter, const std::string& owner, const RoomOptions& options = GetStandardRoomOptions());

/// Track, wager, dial-ins, replay flag, lane and tree.
void ApplyCustomSettings(const RaceRoomParameters& parameters);
void ApplyUniversalSettings(bool isHost, RoomType roomType);
void SetTrack(Location location);
void SetDialIn(const RaceRoomParameters& parameters);
void SetReplay(bool replay);
void SetUpLoadingText(RoomType roomType);

/// Parks the delay box for a race in which it is of no use. Parking twice keeps the first value.
void SaveDelayBox(TreeType treeType);
/// Puts a parked delay box back, and does nothing otherwise.
void RestoreDelayBox();

void SaveRoomName(const std::string& name);
const std::string& GetRoomName();

}  // namespace kestrune::StartRace
