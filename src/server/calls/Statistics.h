/*
 * Declares a board that keeps a player's best value, and the spot-attempt calls.
 */
#pragma once

#include "server/Call.h"

namespace kestrune::Server {

inline constexpr std::string_view ListBoard = "ListRacing";

// Cloud functions
Json CheckCanRaceForSpot(Call& call, const Json& argument);
Json RacedForSpot(Call& call, const Json& argument);

}  // namespace kestrune::Server
