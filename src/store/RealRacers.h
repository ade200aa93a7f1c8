#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "carbuild/VData.h"

namespace kestrune {

/// One of the cars that are sold for real money only, as it ships.
struct RealRacer {
    int body;
    const char* name;
    const char* build;
    const char* paint;
    const char* plate = nullptr;  ///< none: the dealership shows a random one

    VData Record() const;
};

/// By `Memory::IsRealRacer`'s number less 1. The server's tunes never change it.
extern const std::array<RealRacer, 23> RealRacers;

/// The racer that is sold in four liveries.
namespace Patchwork {
inline constexpr int Body = 82;

/// Digits that a livery writes over a paint.
struct Overwrite {
    Field field;
    std::string_view digits;
};

/// A paint to install whole, and what is written over it afterwards: installing a paint moves its textures into the
/// extended record, so the overwrites are how a livery keeps some of its own in the string.
struct Livery {
    std::string paint;
    std::vector<Overwrite> overwrites;

    void WriteOver(std::string& paint) const;
    /// Onto the current car, with its extended record.
    void Install() const;
};

/// By the option on its card: 0 "Multi", 1 "Black", 2 "White", any other "Primer".
Livery LiveryOf(int option);
/// That livery as one string, the way the car is delivered.
std::string Paint(int option);
/// Any paint with the body colour and the textures of "Multi".
std::string AsMulti(std::string paint);
}  // namespace Patchwork

}  // namespace kestrune
