#pragma once

#include "server/Call.h"

namespace kestrune::Server {

/// Stores an event of the caller's, and refuses it once his events of the day hold what the server allows.
void RecordEvent(Call& call, std::string name, Json body);

}  // namespace kestrune::Server
