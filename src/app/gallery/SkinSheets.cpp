/*
 * Renders the styles of each skin as pages of labelled widgets. For each skin, `WriteSkinSheets`
 * collects the styles that have a picture and match the pattern, and cuts them into pages.
 * `DrawSheet` lays a page out as widgets, paints them into a framebuffer and reads the pixels back
 * for saving.
 */
#include "app/gallery/SkinSheets.h"

#include <span>

#include <fmt/format.h>
#include <re2/re2.h>

#include "content/skins/Skins.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/Picture.h"
#include "platform/render/Framebuffer.h"

namespace kestrune {
namespace {

constexpr int Width = 1600, Height = 900;
constexpr std::size_t Columns = 8, Rows = 4;

// The widget keeps a pointer to the style, so the style must live until painting is done.
Widget Showing(const Style& style, const Rect& rect, std::string text = {}) {
    return {.style = &style,
            .text = text,
            .format = style.Format(),
            .rect = rect,
            .clip = At(0, 0, 1, 1),
            .tint = Colors::White};
}

Image DrawSheet(GuiPainter& painter, std::span<const Style* const> styles) {
    const Fill grey{Color::Hex(0x3A3F4A), Color::Hex(0x2A2E36)};
    const Style paper{.picture = std::make_shared<Picture>(Picture{{{.content = ShapeLayer{.fill = grey}}}})};
    const Style label{.name = "Label", .fontSize = 16, .shrinkToFit = true};

    std::vector<Widget> widgets{Showing(paper, At(0, 0, 1, 1))};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        // Cells are fractions of the page: style 10 falls in column 2 of row 1, at 0.25 across and
        // 0.25 down.
        const Rect cell = At(static_cast<float>(i % Columns) / Columns, static_cast<float>(i / Columns) / Rows,
                             1.0f / Columns, 1.0f / Rows);
        // The sample starts 10 below the cell's top and ends 36 above its bottom. The label starts
        // 32 above the bottom, which leaves a gap of 4 between them.
        widgets.push_back(Showing(*styles[i], {cell.x + 8, cell.y + 10, cell.width - 16, cell.height - 46}));
        widgets.push_back(Showing(label, {cell.x, cell.y + cell.height - 32, cell.width, 24}, styles[i]->name));
    }
    const Framebuffer target(Width, Height);
    // Bound before painting so that both the painting and the reading of pixels use this target.
    target.Bind();
    painter.Paint(widgets);
    return ReadPixels(Width, Height);
}

}  // namespace

void WriteSkinSheets(const std::filesystem::path& folder, std::string_view pattern) {
    // A pattern "skin A B" becomes "skin.*A.*B", so other text may stand between the words.
    const RE2 wanted(ReplaceAll(pattern, " ", ".*"));
    // Comes before any layout and matches the framebuffer's size.
    Screen::SetSize(Width, Height);
    GuiPainter painter;
    for (const std::string& skin : SkinNames()) {
        std::vector<const Style*> styles = Skin::Named(skin).Styles();
        std::erase_if(styles, [&](const Style* style) {
            return !style->picture || !RE2::PartialMatch(fmt::format("skin {} {}", skin, style->name), wanted);
        });
        // A page holds 32 styles, so 40 of them make pages of 32 and 8.
        for (std::size_t first = 0; first < styles.size(); first += Columns * Rows) {
            const auto page = std::span(styles).subspan(first, std::min(Columns * Rows, styles.size() - first));
            DrawSheet(painter, page).SavePng(folder / fmt::format("{}-{}.png", skin, first / (Columns * Rows) + 1));
        }
    }
}

}  // namespace kestrune
