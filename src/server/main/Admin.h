#pragma once

#include <span>
#include <string>

#include "server/Operator.h"

namespace kestrune::Server {

/// Runs one command of the operator's console and gives what to print. Throws if it makes no sense.
Json RunAdminCommand(Operator& admin, std::span<const std::string> words);

/// A line a command.
std::string DescribeAdminCommands();

}  // namespace kestrune::Server
