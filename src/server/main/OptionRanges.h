#pragma once

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

// What an option of the server may be, told in plain units when it is not: a value outside these would wrap, or would
// leave a server that starts and then refuses or hangs on everything.
namespace kestrune::Server {

/// A whole number from `least` to `most`; `unit` names what it counts, such as "seconds".
CLI::Validator WholeNumber(std::int64_t least, std::int64_t most, const std::string& unit);

/// A number with a fraction, from `least` to `most`.
CLI::Validator Fraction(double least, double most);

/// A size such as "16MB", "16MiB" or "16777216", from `least` to `most` bytes; it is given on as its bytes.
CLI::Validator ByteSize(std::uint64_t least, std::uint64_t most);

/// "1 MiB", "1 TiB", "1536 KiB".
std::string InUnits(std::uint64_t bytes);

}  // namespace kestrune::Server
