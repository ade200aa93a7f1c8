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

    VData Record() const;
};

/// By `Memory::IsRealRacer`'s number less 1. The server's tunes never change it.
extern const std::array<RealRacer, 23> RealRacers;

}  // namespace kestrune
