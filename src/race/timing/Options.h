#pragma once

#include <string>
#include <string_view>

#include "core/Memory.h"

/// The rules of each race mode. A query without a key answers for the current mode; the `RoomType` forms answer for a
/// race that is being watched.
namespace kestrune::Options {

kestrune::Distance Distance(std::string_view mode = Memory::GameSubScreen);
kestrune::Distance Distance(RoomType watched);
/// The distance of the run on screen, whether it is driven or watched.
kestrune::Distance DistanceOfRun();
/// The same for the breakout rule and for hidden times: a spectator's own mode says nothing of the race that he
/// watches, so the watched room's type counts too.
bool RunCanBreakout();
bool RunHidesOpponentsTime();

/// Running quicker than the dial-in is a foul.
bool CanBreakout(std::string_view mode = Memory::GameSubScreen);
bool CanBreakout(RoomType watched);
/// The slower dial-in gets its tree first.
bool HasDialin(std::string_view mode = Memory::GameSubScreen);
bool HidesOpponentsTime(std::string_view mode = Memory::GameSubScreen);
bool HidesOpponentsTime(RoomType watched);
/// Also true for the instant green, which is a pro tree without ambers.
bool IsProTree(std::string_view mode = Memory::GameSubScreen);
bool IsInstantGreenTree(std::string_view mode = Memory::GameSubScreen);
bool DoesRaceHaveCustomWagers(std::string_view mode = Memory::GameSubScreen);
bool GamemodeAllowsTransBrake(std::string_view mode = Memory::GameSubScreen);

bool OnlyOneRacer(std::string_view mode = Memory::GameSubScreen);
bool IsMultiplayer(std::string_view mode = Memory::GameSubScreen);
bool IsCareerMode(std::string_view mode = Memory::GameSubScreen);
bool IsQualifying(std::string_view mode = Memory::GameSubScreen);
/// A ladder race of an official or a custom tournament.
bool IsTournamentRound(std::string_view mode = Memory::GameSubScreen);
/// The other lane is driven by this device's computer driver.
bool HasComputerOpponent(std::string_view mode = Memory::GameSubScreen);

/// The class code of the grudge race, "0" to "9" or "A" to "D".
std::string GetGrudgeRaceType();
std::string GetGrudgeRaceName();

}  // namespace kestrune::Options
