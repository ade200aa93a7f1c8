#pragma once

#include "server/Config.h"

namespace kestrune::Server {

/// Says in the log when the data folder's disk, or the size that the system lets the server's files grow to, has less
/// room than the data budget still allows, or hardly any at all: writes would then fail as on a full disk, and every
/// request that writes would be refused, before the budget refused a single one.
void WarnOfLittleRoom(const Config& config);

}  // namespace kestrune::Server
