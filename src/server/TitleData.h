#pragma once

#include "server/storage/Storage.h"

namespace kestrune::Server {

/// Gives every key of the title data that is not set its default. The game stops reading at a missing one.
void SeedTitleData(Storage& storage);

}  // namespace kestrune::Server
