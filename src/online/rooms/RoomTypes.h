#pragma once

namespace kestrune {

// The values of these enumerations are part of the wire format.

enum class RoomType : int {
    Practice,
    VsComputer,
    LicenseTest,
    Career,
    Bracket,
    BigWheel,
    HeadsUp,
    Index,
    DragRadial,
    Grudge,
    Warzone,
    Custom,
    CustomWarzone,
};

/// The values of `Memory::TrackIndex`. Free roam is never stored in a room.
enum class Location { none, dragstrip, theRock, street, freeRoam };

enum class NameColors { none, verified, godtier };

enum class RaceVehicleTypeRestriction { none, SteelBodyOnly, DragsterOnly, ImportOnly, PromodOnly, BigWheelOnly };

/// How a custom tournament is raced.
enum class RaceType { HeadsUp, Bracket, Index };

/// The keys of a room's properties.
struct RoomKeys {
    static constexpr char RoomOptions[] = "O";       ///< int: LobbyViewableParameters
    static constexpr char RoomRestrictions[] = "R";  ///< int: LobbyViewableRestrictions
    static constexpr char RoomWager[] = "W";         ///< int: the wager or entry fee
    static constexpr char RoomTeamTag[] = "T";       ///< string: the creator's

    // For rooms without "O"
    static constexpr char RoomFull[] = "F";
    static constexpr char RoomPin[] = "P";
    static constexpr char SteelBodyOnly[] = "S";
    static constexpr char RaceStarted[] = "RaceStarted";
};

/// The PIN of a room that has none.
inline constexpr char NoPin[] = "----";

}  // namespace kestrune
