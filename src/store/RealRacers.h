#pragma once

#include <array>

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
/// By the option on its card: 0 "Multi", 1 "Black", 2 "White", any other "Primer".
std::string Paint(int option);
/// Any paint with the body colour and the textures of "Multi".
std::string AsMulti(std::string paint);
}  // namespace Patchwork

}  // namespace kestrune
