#pragma once

#include <array>
#include <string>
#include <string_view>

#include "carbuild/ExtendedVehicleID.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// One graphic layer on one group of panels.
struct PaintBlock {
    int id = 0;  ///< of its texture
    Color color = Colors::White;
    Vec2 position;  ///< in thousandths of the texture; whole numbers
    Vec2 scale{1};

    /// Makes it white, and of its natural size and place.
    void Reset() { *this = {.id = id, .position = {1, 1000}}; }
    /// Its 28 digits.
    std::string Compose() const;
};

/// What a paint string says.
struct Livery {
    /// The places in `blocks`, which are those of `Paint::Layers`. Layer 1 lies below layer 2.
    enum Slot { Lettering1, Lettering2, Scoop1, Scoop2, Wing1, Wing2, SlotCount };

    Color bodyColor{0.2f, 0.3f, 0.4f};
    std::array<PaintBlock, SlotCount> blocks{
        {{}, {}, {.color = Colors::Grey}, {.color = Colors::Grey}, {.color = Colors::Grey}, {.color = Colors::Grey}}};
    int trim = 0;  ///< 0 chrome, 1 aluminium, 2 aluminium in the body's colour, 3 dark chrome

    static Livery ParsePaintID(std::string_view paint, const ExtendedVehicleID& extended);
    std::string Compose() const;
    /// The list that goes with the composed string.
    ExtendedVehicleID::Textures TextureIDs() const;
};

/// Whether it has all its digits, and a texture list if it refers to one.
bool IsSoundPaint(std::string_view paint, const ExtendedVehicleID& extended);

}  // namespace kestrune
