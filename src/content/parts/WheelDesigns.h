#pragma once

#include "content/mesh/Surfaces.h"

namespace kestrune {

/// How one wheel of the catalogue looks.
struct WheelDesign {
    enum class Kind {
        Plain,
        Beadlock,  ///< the rear one has a bolted ring
        Touring,   ///< a wide rim in a low tyre of its own
        Big,       ///< the same, and far taller
    };

    int id;
    Kind kind;
    Surface finish;
    int spokes;
    float hubWidth, tipWidth;  ///< of a spoke, in metres
    float sweep = 0;           ///< radians by which a spoke's tip trails its root
    bool paired = false;       ///< each spoke has a twin that sweeps the other way
    float disc = 0.25f;        ///< the solid centre, as a share of the rim's radius

    bool HasOwnTyre() const { return kind == Kind::Touring || kind == Kind::Big; }
};

/// An id that is not sold gives wheel 0.
const WheelDesign& WheelDesignOf(int id);

}  // namespace kestrune
