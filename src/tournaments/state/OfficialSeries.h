#pragma once

#include "core/Memory.h"

// What the main menu keeps of the left and of the right series.
namespace kestrune {

/// The player races in the series, rather than only watching.
bool& IsCompetitor(TournamentSeries series);
/// The objects of the series' group, as last read.
std::optional<Backend::GroupObjects>& TournamentGroup(TournamentSeries series);

}  // namespace kestrune
