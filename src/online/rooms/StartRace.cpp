/*
 * Gets the player into a race as host, guest or solo driver, or into a custom tournament. For a
 * race, the parameters are first copied into the globals in `Memory`, and only then is the room
 * client told to create or join, so the settings are in place when the room answers. Hosting runs
 * through `PrepareToHost` and joining through `JoinRace`, and both share `ApplySettings`. A
 * tournament takes a detour: the backend is asked first, and its answer arrives in
 * `EnterCustomTournament`.
 */
#include "online/rooms/StartRace.h"

#include <utility>

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/backend/Backend.h"
#include "platform/base/Json.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/Membership.h"

namespace kestrune::StartRace {
namespace {

/// By room type.
constexpr std::array<const char*, 13> LoadingTexts{
    "Test and Tune",    "VsComputer",      "License Test",  "Career Racing",      "Bracket Racing",
    "Big Wheel Racing", "Heads Up Racing", "Index Racing",  "Drag Radial Racing", "Grudge Racing",
    "Warzone",          "Custom Racing",   "Custom Warzone"};

// True while the player's own value is parked in `DelayBoxBase` and the live one is held at 0.
bool delayBoxParked = false;

NameColors OwnNameColor() {
    if (Memory::GodTierActivated) return NameColors::godtier;
    return Memory::verifiedPlayer == 1 ? NameColors::verified : NameColors::none;
}

// Expects the lane in `parameters` to be this player's own already, because `ApplyCustomSettings`
// stores it unchanged.
void ApplySettings(const RaceRoomParameters& parameters, bool isHost, const std::string& roomName) {
    ApplyCustomSettings(parameters);
    ApplyUniversalSettings(isHost, parameters.lobbyOptions.RoomType());
    SaveDelayBox(parameters.lobbyOptions.Tree());
    SaveRoomName(roomName);
}

enum class Hosting { Race, WaitingRoom };

/// Signs the room with the host's colours and tag, and returns what it is created with.
RoomOptions PrepareToHost(RaceRoomParameters& parameters, Hosting hosting) {
    Rooms().SetSceneFollowing(hosting == Hosting::Race);
    SignAsHost(parameters);
    // A race cannot be joined from the list until its host's scene runs.
    parameters.lobbyOptions.SetRoomFull(hosting == Hosting::Race);
    ApplySettings(parameters, true, parameters.RoomName);
    // This comes last, since the options are built from the words that were signed and marked
    // above.
    return GetStandardRoomOptions(parameters);
}

/// The dial-in that a room gives both lanes, if it does.
std::optional<float> IndexOf(const RaceRoomParameters& parameters) {
    const RoomType type = parameters.lobbyOptions.RoomType();
    if (type == RoomType::Index) return IndexDialIn;
    if (type == RoomType::Warzone && Memory::GameSubScreen == "Index Race") return TournamentIndexDialIn;
    if (type == RoomType::CustomWarzone && parameters.restrictions.TypeOfRace() == RaceType::Index) {
        return SecondsOf(parameters.restrictions.IndexDialIn());
    }
    // `SetDialIn` turns the empty result into 0.
    return std::nullopt;
}

// No case here overlaps with one in `IndexOf`, so a driver's own time does not overwrite a room's
// index.
bool TakesOwnDialIn(const RaceRoomParameters& parameters) {
    switch (parameters.lobbyOptions.RoomType()) {
        case RoomType::VsComputer:
        case RoomType::Bracket: return true;
        case RoomType::Warzone: return Memory::GameSubScreen == "Bracket Race";
        case RoomType::CustomWarzone: return parameters.restrictions.TypeOfRace() == RaceType::Bracket;
        default: return false;
    }
}

void ShowTournamentList() { MenuDriver::ActivateRacing("CustomWarzone"); }

void EnterCustomTournament(const Json& result, const std::string& name) {
    const auto group = GroupKeyOf(result);
    // Without a group key there is no tournament to enter: the player returns to the list before a
    // fee is taken.
    if (!group) return ShowTournamentList();

    Memory::customTournament = group;
    MenuDriver::ActivateRacing("Custom Race");
    SaveRoomName(name);
    Rooms().JoinRoom(name);
    Profile::isWaitingForTournamentStart = true;

    const RaceRoomParameters& tournament = RaceCustomWarzone::hostRaceParameters;
    MirrorEntryFee(tournament);
    Memory::TrackIndex = static_cast<int>(tournament.lobbyOptions.Track());
    Memory::TreeIndex = tournament.lobbyOptions.Tree();
}

}  // namespace

void NewRace(const RaceRoomParameters& parameters, const std::optional<std::string>& loadingText) {
    SetUpLoadingText(parameters.lobbyOptions.RoomType());
    // A given text replaces the standard one, so it has to be set second.
    if (loadingText) Memory::LoadingText = *loadingText;
    CreateRace(parameters);
}

void NewTournamentRace(const RaceRoomParameters& parameters, const std::string& loadingText) {
    Memory::LoadingText = loadingText;
    JoinOrCreateRace(parameters);
}

// Takes a copy, because signing and marking change the parameters and the caller's must stay as
// they are.
void CreateRace(RaceRoomParameters parameters) {
    // `PrepareToHost` runs as an argument, and so before the room is created. It leaves `RoomName`
    // alone, so the order in which the two arguments are evaluated does not matter.
    Rooms().CreateRoom(parameters.RoomName, PrepareToHost(parameters, Hosting::Race));
}

void JoinOrCreateRace(RaceRoomParameters parameters) {
    // If the room exists already, the player enters it with a host's settings, which
    // `RoomList::AdoptTournamentRoom` can then turn into a guest's.
    Rooms().JoinOrCreateRoom(parameters.RoomName, PrepareToHost(parameters, Hosting::Race));
}

void CreateCustomTournament(RaceRoomParameters parameters) {
    // `Hosting::WaitingRoom` leaves the full flag clear, so entrants can join from the list at
    // once.
    Rooms().CreateRoom(parameters.RoomName, PrepareToHost(parameters, Hosting::WaitingRoom));
}

void SignAsHost(RaceRoomParameters& parameters) {
    parameters.lobbyOptions.SetNameColor(OwnNameColor());
    parameters.lobbyOptions.SetTagColor(Memory::TeamTagColor);
    parameters.TeamTag = Memory::TeamTag;
}

// True means that a join was requested, not that it succeeded. False marks the tournament path,
// where no race starts yet.
bool JoinRace(RaceRoomParameters parameters, const std::string& name) {
    LobbyViewableParameters& options = parameters.lobbyOptions;
    if (options.RoomType() == RoomType::CustomWarzone) {
        JoinCustomTournament(parameters, name);
        return false;
    }
    Rooms().SetSceneFollowing(true);
    SetUpLoadingText(options.RoomType());
    // Up to here the lane is the host's. It is turned before `ApplySettings` copies it, so a host
    // on the right puts the guest on the left.
    options.SetLane(Opposite(options.Lane()));
    ApplySettings(parameters, false, name);
    Rooms().JoinRoom(name);
    return true;
}

void JoinCustomTournament(const RaceRoomParameters& roomParams, const std::string& name) {
    // Stored before the request goes out, because `EnterCustomTournament` takes the fee, track and
    // tree from it.
    RaceCustomWarzone::hostRaceParameters = roomParams;
    const Json request{{"id", Memory::ConvertBytesToBase64(Memory::GetHashedDeviceId())},
                       {"name", RaceCustomWarzone::customTournamentName}};
    // The callback holds its own copy of `name`, as the caller's string may be gone when the
    // answer comes.
    const bool sent = Backend::CallFunction(
        "joinCustomTournament", request, [name](const Json& result) { EnterCustomTournament(result, name); },
        [](const Backend::Error&) { ShowTournamentList(); }, Backend::RecordCall::AsEvent);
    // A call that was not sent ends like a failed one, with the list on screen again.
    if (!sent) ShowTournamentList();
}

// Lowers the balance in memory once the backend has answered, so a failed request costs nothing
// here. Gold goes through its accessors, while cash is a plain variable with a second copy to keep
// level.
void MirrorEntryFee(const RaceRoomParameters& tournament) {
    if (tournament.restrictions.IsGoldWager()) {
        Memory::CipherGold(Memory::GetGold() - tournament.Wager);
        Memory::UpdateGoldDisplay();
    } else {
        Memory::ModCash -= tournament.Wager;
        Memory::ModCashOld = Memory::ModCash;
    }
}

// Has to run before `CreateSoloRoom`, which builds `Memory::Lane` into the room's name.
void PrepareSoloRun(Location track, Lane lane, const std::string& loadingText) {
    Memory::LoadingText = loadingText;
    SetTrack(track);
    SetReplay(false);
    Time::SetScale(1);
    Memory::Lane = lane;
    Memory::LockedCar = false;
    Memory::IsHost = true;
}

void CreateSoloRoom(char letter, const std::string& owner, const RoomOptions& options) {
    Memory::isSpectating = false;
    // The range keeps the random part at four digits, which makes it unlikely that two runs of one
    // player share a name.
    SaveRoomName(fmt::format("{}{}00{}{}{}", letter, LetterOf(Memory::Lane), owner, Memory::LicenseClassText,
                             Random::Int(1000, 9999)));
    Rooms().CreateRoom(GetRoomName(), options);
}

void ApplyCustomSettings(const RaceRoomParameters& parameters) {
    SetTrack(parameters.lobbyOptions.Track());
    Memory::grudgeMoney = parameters.Wager;
    SetDialIn(parameters);
    SetReplay(parameters.ReplayRace);
    Memory::Lane = parameters.lobbyOptions.Lane();
    Memory::TreeIndex = parameters.lobbyOptions.Tree();
}

void ApplyUniversalSettings(bool isHost, RoomType roomType) {
    Time::SetScale(1);
    Memory::TimeCheck = 4;
    Memory::LockedCar = roomType != RoomType::Practice;
    Memory::IsHost = isHost;
    Memory::isSpectating = false;
}

void SetTrack(Location location) {
    Memory::TrackIndex = static_cast<int>(location);
    // Neither value says which kind of track it is, so `City` and `Track` keep their last state
    // although the index has changed.
    if (location == Location::none || location == Location::freeRoam) return;
    Memory::City = location == Location::street;
    // The two flags are opposites: `dragstrip` and `theRock` both count as track.
    Memory::Track = !Memory::City;
}

void SetDialIn(const RaceRoomParameters& parameters) {
    // Both lanes are written even without an index, so no dial-in from an earlier race remains.
    Memory::DialLeft = Memory::DialRight = IndexOf(parameters).value_or(0);
    // For a guest this is the turned lane, because `JoinRace` changes it before the settings are
    // applied.
    if (TakesOwnDialIn(parameters)) Memory::Dial[parameters.lobbyOptions.Lane()] = Memory::DialIn;
}

void SetReplay(bool replay) {
    // A run either plays a recording back or makes one, so the flags are set as opposites.
    Memory::Replay = replay;
    Memory::Record = !replay;
}

void SetUpLoadingText(RoomType roomType) {
    const auto index = static_cast<size_t>(roomType);
    // A type past the table's 13 entries leaves the last text standing.
    if (index < LoadingTexts.size()) Memory::LoadingText = LoadingTexts[index];
}

void SaveDelayBox(TreeType treeType) {
    if (treeType != TreeType::InstantGreen && Memory::GameSubScreen != "Index") return;
    // Parks the value only once. With a box of 1.2, a second such race would otherwise park the 0
    // of the first, and the 1.2 would be lost.
    if (!std::exchange(delayBoxParked, true)) Memory::DelayBoxBase = Memory::DelayBox;
    Memory::DelayBox = 0;
}

void RestoreDelayBox() {
    // Does nothing unless a value is parked, so a repeated call cannot overwrite a box that the
    // player has set since.
    if (std::exchange(delayBoxParked, false)) Memory::DelayBox = Memory::DelayBoxBase;
}

void SaveRoomName(const std::string& name) { Memory::roomName = name; }

const std::string& GetRoomName() { return Memory::roomName; }

}  // namespace kestrune::StartRace
