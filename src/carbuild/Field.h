#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// A named digit, or fixed-width group of digits, in a build, a parts inventory, a paint or an ownership string.
/// Nothing here reads or writes past the end of a string.
///
///     const int adder = Build::PowerAdder.Read(Memory::VehicleID);
///     const std::string tuned = Build::StallRpm.With(Memory::VehicleID, 45);
struct Field {
    int position = 0;
    int width = 1;

    constexpr int End() const { return position + width; }
    constexpr bool Contains(int index) const { return index >= position && index < End(); }
    constexpr bool FitsIn(std::string_view digits) const { return position >= 0 && End() <= std::ssize(digits); }
    /// The same field of a block that begins at `offset`.
    constexpr Field Shifted(int offset) const { return {position + offset, width}; }
    bool operator==(const Field&) const = default;

    /// The characters as they stand; empty if the string is too short.
    constexpr std::string_view Text(std::string_view digits) const {
        return FitsIn(digits) ? digits.substr(position, width) : std::string_view();
    }
    /// Nothing if the string is too short or holds something other than digits here. For at most nine digits.
    std::optional<int> TryRead(std::string_view digits) const;
    /// 0 if it cannot be read.
    int Read(std::string_view digits) const { return TryRead(digits).value_or(0); }

    /// The value is padded with zeros; a negative one is written as 0. A value with more digits than the width, like a
    /// string that is too short, leaves the string alone.
    void Write(std::string& digits, int value) const;
    /// Text of any other length than the field's is refused.
    void Write(std::string& digits, std::string_view text) const;
    /// A copy with the field replaced.
    [[nodiscard]] std::string With(std::string_view digits, int value) const;
    [[nodiscard]] std::string With(std::string_view digits, std::string_view text) const;
};

/// Marks `flag` of an ownership string with "1". A shorter string, as older saves have, is first padded with "0".
void SetFlag(std::string& flags, Field flag);

}  // namespace kestrune
