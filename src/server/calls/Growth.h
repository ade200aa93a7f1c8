#pragma once

#include "server/Call.h"

// What the server lets its data grow by, beside each player's own quotas: the accounts that one address makes, and
// the size of the whole database.
namespace kestrune::Server {

/// Makes an account for the caller, if his address has made fewer than it may this hour and the data have room.
PlayerId OpenAccount(Call& call);

/// Refuses a write that needs more room once the database holds its budget.
void RequireRoomForData(Call& call);

}  // namespace kestrune::Server
