#pragma once

#include "server/Call.h"
#include "server/tournaments/Timetable.h"

/// The hourly tournaments. The server admits, seeds and clears up; the clients run the rounds.
namespace kestrune::Server {

bool IsOfficial(const Group& group);

/// Moves on to the stage that the clock calls for, unless the operator holds another.
void FollowTimetable(Call& call);

/// Enters the stage of a "TournamentStatus" and holds it; "auto" returns to the timetable.
void ForceStatus(Call& call, std::string_view status);

/// Whether the caller was admitted to this class, and it has not been seeded yet.
bool TakesQualifyingScore(Call& call, const RacingClass& racingClass);
bool IsRacing(Call& call, const RacingClass& racingClass);

// Cloud functions
Json CheckCanQualify(Call& call, const Json& argument);
Json RanQualify(Call& call, const Json& argument);

}  // namespace kestrune::Server
