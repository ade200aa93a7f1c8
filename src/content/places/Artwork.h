#pragma once

#include <string>
#include <string_view>

#include "platform/render/Material.h"

// The pictures that places are dressed with. Each is painted when first drawn.
namespace kestrune::Artwork {

/// A texture of equal cells, and the material that shows it.
struct Sheet {
    Material material;
    int columns, rows;

    int Count() const { return columns * rows; }
    /// The texture coordinates of a cell, counted from the top left and round again.
    Rect Cell(int index) const;
};

/// Advertisements, 8 wide to 1 high.
const Sheet& Banners();
/// Spectators, 1 wide to 2 high. The upper row cheers.
const Sheet& People();

/// A mass of them as specks of colour, 16 rows high, repeating.
const Material& FarCrowd();

enum Plant { Oak, Maple, Pine, Palm, Cactus, Scrub };
/// Square cells, in the order of `Plant`.
const Sheet& Plants();

/// Lit shop fronts, 4 wide to 1 high.
const Sheet& Shops();
/// Windows at night, `FacadeCells` by `FacadeCells` of them, repeating.
const Material& Facade();
inline constexpr int FacadeCells = 16;

/// One bay of the workshop's wall, with the pool of its lamp, repeating sideways.
const Material& WorkshopWall();
inline const Vec2 WorkshopBay{3.4f, 6.8f};  ///< metres
inline constexpr float WorkshopLampHeight = 2.3f;

/// One square metre of drawing paper, repeating.
const Material& Blueprint();

/// The texts and colours of the banners and shop signs, below assets/.
inline constexpr const char* SignSheet = "places/signs.json";

struct Sign {
    std::string text;
    Color ground, ink;
};

/// Entry `index` of the list `list` in `sheet`, the text of a sign sheet; the list starts over if it is short. A fault
/// throws, naming the file and the key.
Sign SignIn(std::string_view sheet, std::string_view list, int index);

}  // namespace kestrune::Artwork
