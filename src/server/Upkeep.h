#pragma once

#include "server/Call.h"

namespace kestrune::Server {

/// Does whatever the clock has made due. It goes by what is stored, so a restart or a long silence catches up.
void CatchUp(Call& call);

}  // namespace kestrune::Server
