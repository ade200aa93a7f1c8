#pragma once

#include <string>
#include <string_view>

#include "race/scene/TournamentClasses.h"

// The official schedule runs one pair of classes at a time, and publishes its phase as `Memory::RaceStatus`.
namespace kestrune {

/// The class of `series` that the schedule value names as qualifying, or as racing its ladder. Null if there is none.
const TournamentClass* QualifyingClass(std::string_view status, TournamentSeries series);
const TournamentClass* RacingClass(std::string_view status, TournamentSeries series);

/// The class of the other series that is run at the same time.
const TournamentClass& PairedClass(const TournamentClass& entry);

/// The badge name, and the race sub-screen, of the class that the player competes in now. Empty if there is none.
std::string GetTournamentName(std::string_view status);
std::string GetWarzoneTypeFrom(std::string_view status);

}  // namespace kestrune
