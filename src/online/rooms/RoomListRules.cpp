/*
 * Decides whether the player's car, PIN and money fit a room, and takes over the settings of a
 * room that the player has entered. `CheckRoomRequirements` picks a rule by room type and tests
 * the current car through `Memory`. After entry, `AdoptTournamentRoom` reads the room's words and
 * then lets `JoinedTournamentRace` decide whether the player becomes the guest.
 */
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "online/rooms/RoomList.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/RaceMenu.h"
#include "race/timing/Options.h"
#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune::RoomList {
namespace {

// Knows only the steel body restriction; a room with another one refuses every car.
bool HeadsUpRoomRequirements(const RaceRoomParameters& parameters) {
    using enum RaceVehicleTypeRestriction;
    const RaceVehicleTypeRestriction restriction = parameters.restrictions.VehicleRestriction();
    return restriction == none || (restriction == SteelBodyOnly && Memory::IsSteelBody());
}

}  // namespace

// A room marked with `NoPin` accepts whatever the player offers, even unset digits.
bool CheckPin(std::string_view roomPin, std::string_view playerPin) { return roomPin == NoPin || roomPin == playerPin; }

RaceRoomParameters CreateJoinRoomParameters(const ListedRace& race) {
    // The room's name is not carried over: `RoomName` gets a fresh default, and `Join` passes the
    // real name beside the parameters.
    return {.lobbyOptions = race.options, .restrictions = race.restrictions, .Wager = race.wager};
}

bool CheckRoomRequirements(const RaceRoomParameters& parameters) {
    using enum RoomType;
    switch (parameters.lobbyOptions.RoomType()) {
        case Practice:
        case VsComputer:
        case LicenseTest:
        case Career:
        case Bracket:
        case Index: return true;
        case BigWheel: return BigWheelRoomRequirements();
        case HeadsUp: return HeadsUpRoomRequirements(parameters);
        case DragRadial: return Memory::HasRadialTiresInstalled();
        case CustomWarzone: return CustomWarzoneRoomRequirements(parameters);
        // Grudge, Warzone and Custom rooms are refused here, as is a type that gets no case of its
        // own.
        default: return false;
    }
}

bool BigWheelRoomRequirements() {
    const auto isBig = [](const Field& wheel) { return Memory::IsBigWheel(wheel.Read(Memory::VehicleID)); };
    return isBig(Build::FrontWheel) && isBig(Build::RearWheel) && Memory::IsSteelBody();
}

bool CustomWarzoneRoomRequirements(const RaceRoomParameters& parameters) {
    using enum RaceVehicleTypeRestriction;
    switch (parameters.restrictions.VehicleRestriction()) {
        case SteelBodyOnly: return Memory::IsSteelBody();
        case DragsterOnly: return Memory::IsDragster() || Memory::IsFDragster() || Memory::IsRoadster();
        case PromodOnly: return Memory::IsProMod();
        case BigWheelOnly: return BigWheelRoomRequirements();
        default: return true;
    }
}

bool CheckAvailableCash(int wager, bool isGoldWager, bool flashWarningText) {
    // Exactly the wager is enough: 500 covers 500. Nothing is deducted here.
    if ((isGoldWager ? Memory::GetGold() : Memory::ModCash) >= wager) return true;
    if (flashWarningText) RaceMenu::FlashWarningText(Tr(isGoldWager ? "Not Enough Gold" : "Not Enough Cash"));
    return false;
}

RaceRoomParameters ExtractLobbyViewableRoomParameters(const RoomProperties& properties, RaceRoomParameters parameters) {
    // Each word falls back by itself, so a missing one leaves the caller's value in place.
    parameters.lobbyOptions = LobbyOptionsOf(properties).value_or(parameters.lobbyOptions);
    parameters.restrictions = LobbyRestrictionsOf(properties).value_or(parameters.restrictions);
    return parameters;
}

bool JoinedTournamentRace() {
    const auto options = CurrentLobbyOptions();
    return options && options->IsTournament() && !Memory::createdTournamentRace;
}

void SetJoinedTournamentParameters(const RaceRoomParameters& parameters) {
    Memory::IsHost = false;
    Memory::TimeCheck = 4;
    // The word holds the creator's lane, so a creator on the left puts the guest on the right. The
    // next line uses the result as its index.
    Memory::Lane = Opposite(parameters.lobbyOptions.Lane());
    if (Options::CanBreakout()) Profile::SetDialIn(Memory::Dial[Memory::Lane]);
}

bool AdoptTournamentRoom() {
    const Room* room = Rooms().CurrentRoom();
    if (!room) return false;
    RaceRoomParameters official;
    RaceRoomParameters& parameters =
        Memory::GameSubScreen == "Custom Race" ? RaceCustomWarzone::hostRaceParameters : official;
    parameters = ExtractLobbyViewableRoomParameters(room->properties, parameters);
    if (!JoinedTournamentRace()) return false;
    SetJoinedTournamentParameters(parameters);
    return true;
}

}  // namespace kestrune::RoomList
