/*
 * Reads and overwrites digits at fixed places in a string, where every replacement ends in the
 * text overload of Write, whose length check keeps the neighbouring digits in place.
 */
#include "carbuild/Field.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrune {

std::optional<int> Field::TryRead(std::string_view digits) const {
    constexpr int MaxWidth = 9;
    // Nine digits reach at most 999999999, which a 32-bit int holds, so the sum below cannot
    // overflow.
    if (!FitsIn(digits) || width > MaxWidth) return std::nullopt;
    int value = 0;
    for (const char digit : Text(digits)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// With width 3, 45 becomes "045", while 1234 stays four characters long and is refused by the
// other overload.
void Field::Write(std::string& digits, int value) const {
    // A value that does not fit is refused, since cutting it would write some other part into the build.
    Write(digits, fmt::format("{:0{}}", std::max(value, 0), width));
}

void Field::Write(std::string& digits, std::string_view text) const {
    if (FitsIn(digits) && std::ssize(text) == width) digits.replace(position, width, text);
}

std::string Field::With(std::string_view digits, int value) const {
    std::string changed(digits);
    Write(changed, value);
    return changed;
}

std::string Field::With(std::string_view digits, std::string_view text) const {
    std::string changed(digits);
    Write(changed, text);
    return changed;
}

void SetFlag(std::string& flags, Field flag) {
    // A one-digit flag at position 5 turns "101" into "101000" before its 1 is written.
    if (!flag.FitsIn(flags)) flags.resize(flag.End(), '0');
    flag.Write(flags, 1);
}

}  // namespace kestrune
