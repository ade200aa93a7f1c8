/*
 * Builds the validators that the command line's options are checked with, and the wording of their
 * ranges. Each one makes its range text once and uses it both as the description in the help and
 * in the complaint about a bad value. An empty string from a validator means that the value is
 * accepted.
 */
#include "server/main/OptionRanges.h"

#include <fmt/format.h>

#include "platform/base/Format.h"

namespace kestrune::Server {
namespace {

constexpr const char* Units[] = {"bytes", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};

/// Turns "16MB" into its bytes in place. A minus sign would wrap to a huge size, and one too large for 64 bits is
/// thrown as a mistake of its own, which here is just no size.
bool ReadsAsSize(std::string& text) {
    // Checked before the conversion, while the sign can still be seen.
    if (text.find('-') != text.npos) return false;
    try {
        // `false` makes KB as well as KiB 1024 bytes, so "16MB" becomes "16777216".
        return CLI::AsSizeValue(false)(text).empty();
    } catch (const CLI::ValidationError&) {
        return false;
    }
}

}  // namespace

std::string InUnits(std::uint64_t bytes) {
    int unit = 0;
    // Divides only while nothing is lost: 1572864 becomes 1536 KiB and stops, as 1536 is no
    // multiple of 1024. The test for at least 1024 keeps zero at "0 bytes".
    while (unit + 1 < std::ssize(Units) && bytes >= 1024 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++unit;
    }
    return fmt::format("{} {}", bytes, Units[unit]);
}

CLI::Validator WholeNumber(std::int64_t least, std::int64_t most, const std::string& unit) {
    const std::string range = fmt::format("a whole number from {} to {} {}", least, most, unit);
    // Captures by value, since the validator outlives this call.
    return {[=](std::string& input) {
                const auto value = ParseInt64(input);
                return value && *value >= least && *value <= most ? std::string() : "give " + range;
            },
            range};
}

CLI::Validator Fraction(double least, double most) {
    const std::string range = fmt::format("a number from {} to {}", Format(least), Format(most));
    return {[=](std::string& input) {
                const auto value = ParseDouble(input);
                return value && *value >= least && *value <= most ? std::string() : "give " + range;
            },
            range};
}

CLI::Validator ByteSize(std::uint64_t least, std::uint64_t most) {
    const std::string range = fmt::format("a size from {} to {}", InUnits(least), InUnits(most));
    return {[=](std::string& input) {
                // Works on a copy, so a refused value leaves the input as it was typed.
                std::string bytes = input;
                if (!ReadsAsSize(bytes)) return "give " + range;
                const auto value = ParseInt64(bytes);
                // The sign is tested before the casts, which would turn a negative number into a
                // huge one.
                if (!value || *value < 0 || static_cast<std::uint64_t>(*value) < least ||
                    static_cast<std::uint64_t>(*value) > most)
                    return "give " + range;
                input = bytes;
                return std::string();
            },
            range};
}

}  // namespace kestrune::Server
