#pragma once

#include <cstdint>

namespace kestrune {

/// A run of bits in a packed 32-bit word, holding a flag, a number or an enumeration.
template <class T>
struct BitField {
    int shift = 0;
    int width = 1;

    constexpr std::uint32_t Largest() const { return (1u << width) - 1; }

    constexpr T Read(std::int32_t word) const {
        return static_cast<T>(static_cast<std::uint32_t>(word) >> shift & Largest());
    }

    /// A value that is too wide is cut, and never reaches the neighbours.
    constexpr void Write(std::int32_t& word, T value) const {
        const std::uint32_t others = static_cast<std::uint32_t>(word) & ~(Largest() << shift);
        word = static_cast<std::int32_t>(others | (static_cast<std::uint32_t>(value) & Largest()) << shift);
    }
};

}  // namespace kestrune
