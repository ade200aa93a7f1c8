#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "carbuild/Field.h"
#include "core/Lane.h"

/// The twelve characters in which a host sets up a grudge race, as in `Memory::BattleSetup`, and the room name in which
/// they travel.
namespace kestrune::Grudge {

inline constexpr Field Type{.position = 0};       ///< "0" to "9", "A" to "D"
inline constexpr Field Track{.position = 1};      ///< 0 and 1 the strips, 2 the street
inline constexpr Field Condition{.position = 2};  ///< 0 no prep, 1 prepped
inline constexpr Field Length{.position = 3};     ///< 0 the eighth mile, 1 the quarter; some types have their own
inline constexpr Field RoundMoney{.position = 4, .width = 4};  ///< in hundreds
inline constexpr Field Pin{.position = 8, .width = 4};         ///< digits and dashes

inline constexpr char AllBracket = '0';

/// The null character for a string that is too short.
char TypeOf(std::string_view setup);
/// What each racer puts up. All nines count as a million.
int StakeOf(std::string_view setup);
/// The racing class that a race type is run in, or 0 when any car may enter.
int ClassOf(char type);
/// The player's current car, or the one entered for that class, may run this type.
bool HasCarFor(char type);
/// As the join list offers it: "1/4 8.50 Rip Rap No Prep 5 Thousand".
std::string Describe(std::string_view setup);

/// Sets lane, track, dial-ins, stake and recording from `Memory::BattleSetup`, for host and guest alike.
void PrepareRace(Lane lane);

/// What the name of a grudge room says.
struct RoomName {
    /// For the player's own room, with four random digits at its end.
    static std::string Compose(Lane hostLane, std::string_view setup);
    /// Empty for a name too short for the layout, or whose round money is not four digits. Other characters that no
    /// game writes are taken as they stand, and read as unknown codes.
    static std::optional<RoomName> Parse(std::string_view name);

    Lane hostLane = Lane::Left;
    std::string setup;
    bool verified = false;
    std::string host;  ///< name and licence

    /// The settings as a guest or a spectator takes them over.
    std::string SetupWithoutPin() const;
    /// A room's name as a spectator sees it: the characters of a PIN are covered, those that are unset are not.
    static std::string WithPinCovered(std::string name);
};

}  // namespace kestrune::Grudge
