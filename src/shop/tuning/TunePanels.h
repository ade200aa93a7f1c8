#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "carbuild/Field.h"
#include "shop/Layout.h"

// What the tuning pages put into the left frame.
namespace kestrune::Shop {

/// The technical text of every part that holds power back.
inline constexpr std::string_view PowerManagementAdvice =
    "Not Required For Bracket Racing or Slow Cars. Used For Small Tire Heads Up Racing and High Horsepower Cars On "
    "Unprepped Streets.";

/// Where a text of the left frame stands: in a box 0.6 of the screen's height high, where it is centred, `top` of the
/// height down; `narrowed` takes the frame's offset off its width too.
struct LeftText {
    float top = 0.12f;
    bool narrowed = false;
};

/// The text alone, and under the heading "Details", which meets the frame's offset as `heading` says. Its lines are
/// translated one by one.
void DrawDetailText(Gui& gui, std::string_view text, LeftText place = {});
void DrawDetails(Gui& gui, std::string_view text, LeftText place = {}, LeftEdge heading = LeftEdge::Moved);

/// Of headings, and of the lines under a grid.
inline constexpr float HeadingX = 0.012f, FootnoteX = 0.02f;

/// A translated line of the left frame, `y` of the screen's height down and `x` of its width in, 0.2 of it wide.
void DrawLeftHeading(Gui& gui, float y, std::string_view text, float x = HeadingX);

/// The tops of two grids that share the frame, and of the heading between them.
inline constexpr float UpperGrid = 0.15f, LowerGridHeading = 0.37f, LowerGrid = 0.4275f, GridFootnote = 0.66f;

/// Three rows of three cells, of which `chosen` (0 to 8) is lit. Gives the cell that was pressed.
std::optional<int> NineCells(Gui& gui, float top, const std::array<int, 9>& captions, int chosen);

/// The settings of a part that the car has, each with a graph and free to install.
struct Programs {
    std::string_view title;
    std::string_view style;  ///< and the program's number
    Field field;
    Levels levels;
    std::string_view spareStatus;           ///< of those that are not installed
    float backX = 0.032f, forthX = 0.162f;  ///< of the arrows, in shares of the screen's width from the left frame
    std::string_view nameStyle = "MainBodySmall";
    LeftText name{.top = 0.2125f};  ///< centred between the arrows
};

/// Shows program `Memory::PartIndex`, whose name is given.
void DrawProgram(Gui& gui, const Programs& programs, std::string_view name);

}  // namespace kestrune::Shop
