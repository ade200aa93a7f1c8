/*
 * Draws the blocks that tuning pages put into the left frame: texts, headings, a grid of nine
 * choices and a browser for a part's programs. They keep no state of their own. The grid only
 * reports a press to its caller, while DrawProgram moves Memory::PartIndex itself and passes the
 * build with the shown program to the buy block.
 */
#include "shop/tuning/TunePanels.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "shop/Trade.h"

namespace kestrune::Shop {

namespace {

void DrawLeftText(Gui& gui, std::string_view style, LeftText place, std::string_view text) {
    const Rect box = (place.narrowed ? AtLeftNarrowed : AtLeft)(0.025f, place.top, 0.175f, 0.6f);
    gui.Label(box, style, TranslateLines(text));
}

}  // namespace

void DrawDetailText(Gui& gui, std::string_view text, LeftText place) { DrawLeftText(gui, "MainBody", place, text); }

void DrawDetails(Gui& gui, std::string_view text, LeftText place, LeftEdge heading) {
    DrawLeftTitle(gui, "Details", BodyTitleX, heading);
    DrawDetailText(gui, text, place);
}

void DrawLeftHeading(Gui& gui, float y, std::string_view text, float x) {
    gui.Label(AtLeft(x, y, 0.2f, 0.05f), "MainTitle", Tr(text));
}

// The lit cell is a label, so a result always means another choice than the present one. The loop
// goes on after a press, so that the remaining cells are still drawn.
std::optional<int> NineCells(Gui& gui, float top, const std::array<int, 9>& captions, int chosen) {
    std::optional<int> pressed;
    for (int cell = 0; cell < std::ssize(captions); ++cell) {
        // Cells fill row by row: cell 5 is column 2 of row 1, which under a top of 0.15 stands at
        // 0.142 across and 0.22 down.
        const auto column = static_cast<float>(cell % 3), row = static_cast<float>(cell / 3);
        const Rect rect = AtLeft(0.022f + 0.06f * column, top + 0.07f * row, 0.06f, 0.075f);
        const std::string caption = std::to_string(captions[cell]);
        if (cell == chosen)
            gui.Label(rect, "PartsButtonSmallOn", caption);
        else if (gui.Button(rect, "PartsButtonSmall", caption))
            pressed = cell;
    }
    return pressed;
}

void DrawProgram(Gui& gui, const Programs& programs, std::string_view name) {
    // Read once, since the arrows below may change it: picture, name and buy block must all stand
    // for the same program in one event.
    const int shown = Memory::PartIndex;
    DrawLeftTitle(gui, programs.title, BodyTitleX);
    gui.Label(AtLeft(0.025f, 0.145f, 0.17f, 0.17f * 1.78f), fmt::format("{}{}", programs.style, shown));
    DrawLeftText(gui, programs.nameStyle, programs.name, name);
    if (shown > programs.levels.first && gui.Button(AtLeft(programs.backX, 0.47f, 0.03f, 0.08f), "SmallLeft"))
        --Memory::PartIndex;
    if (shown < programs.levels.last && gui.Button(AtLeft(programs.forthX, 0.47f, 0.03f, 0.08f), "SmallRight"))
        ++Memory::PartIndex;

    const bool installed = programs.field.Read(Memory::VehicleID) == shown;
    DrawBuyBlock(gui,
                 {.offer = installed ? Offer::Installed : Offer::InInventory,
                  .build = programs.field.With(Memory::VehicleID, shown),
                  .spareStatus = programs.spareStatus},
                 {.x = LeftRowsX(), .status = 0.565f, .action = 0.63f});
}

}  // namespace kestrune::Shop
