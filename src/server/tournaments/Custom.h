#pragma once

#include "server/Call.h"

/// The tournaments that players host. The server takes the fees; the clients run the rounds and pay the prizes.
namespace kestrune::Server {

/// Takes the caller out of a tournament that he is in, with a refund if it has not started.
void Withdraw(Call& call, Group group);

/// Clears away the tournaments that their players have abandoned.
void SweepCustomTournaments(Call& call);

// Cloud functions
Json CreateCustomTournament(Call& call, const Json& argument);
Json JoinCustomTournament(Call& call, const Json& argument);
Json StartCustomTournament(Call& call, const Json& argument);
Json LeaveCustomTournament(Call& call, const Json& argument);

}  // namespace kestrune::Server
