#pragma once

#include <string>
#include <string_view>

#include "platform/gui/Gui.h"

// The pieces that shop pages are drawn with. Texts are translated here unless it says otherwise.
namespace kestrune::Shop {

/// Whether a text is looked up in the player's language or shown as the page has it.
enum class Words { Translated, AsWritten };
std::string Shown(std::string_view text, Words words);

/// `At`, moved right by `Memory::OffsetLeft`.
Rect AtLeft(float x, float y, float width, float height);

/// The same, and narrower by as much.
Rect AtLeftNarrowed(float x, float y, float width, float height);

/// A picture's place, in shares of the screen. It is square on a 16:9 screen.
constexpr Rect Square(float x, float y, float side) { return {x, y, side, side * 1.78f}; }
inline Rect OnScreen(const Rect& shares) { return At(shares.x, shares.y, shares.width, shares.height); }

/// The values that `Memory::PartIndex` takes on a page.
struct Levels {
    int first = 1, last = 1, step = 1;

    constexpr bool Has(int level) const { return level >= first && level <= last && (level - first) % step == 0; }

    /// If `Memory::PartIndex` is none of them, it becomes the one nearest to `installed`.
    void Admit(int installed) const;
};

/// The top of a frame's arrows on the part pages and on the paint pages, as shares of the screen's height.
inline constexpr float PartArrowsTop = 0.365f, PaintArrowsTop = 0.315f;

/// The arrows on both edges of a frame, or those of them that are asked for. Gives -1 or 1 for a press, else 0.
int RightFrameArrows(Gui& gui, float top, bool back = true, bool forth = true);
int LeftFrameArrows(Gui& gui, float top, bool back = true, bool forth = true);
/// The same for one row of the right frame.
int SmallArrows(Gui& gui, float top);

/// The arrows beside the right frame, which step `Memory::PartIndex`. True when one was pressed.
bool DrawArrows(Gui& gui, const Levels& levels);

/// At the top of the right frame: a style's picture on the engine pages, a text on the others.
void DrawTitlePicture(Gui& gui, std::string_view style);
void DrawTitle(Gui& gui, std::string_view title);

/// How a piece of the left frame meets `Memory::OffsetLeft`: moved right by it, moved and narrowed by it, or kept where
/// the frame starts without one.
enum class LeftEdge { Moved, Narrowed, Fixed };

/// The heading and the text of the left frame. The pages differ a little in where the heading starts.
void DrawLeftTitle(Gui& gui, std::string_view title, float x, LeftEdge edge = LeftEdge::Moved);
inline constexpr float BodyTitleX = 0.01f;  ///< of the body, chassis and tuning pages
void DrawDescription(Gui& gui, std::string_view text);

/// Between the arrows.
void DrawPartName(Gui& gui, std::string_view name, Words words = Words::Translated);

/// In `style`, over its twin that ends in "Shadow". The text is not translated.
void DrawShadowed(Gui& gui, const Rect& rect, const std::string& style, std::string_view text);

/// Which pieces of a section a left offset narrows besides its text.
struct Narrowing {
    bool heading = true, rule = true;
};

/// A section's heading, as shown, and under it a rule `underline` long.
void DrawHeading(Gui& gui, float y, std::string_view heading, float underline, Narrowing narrowing = {});
/// The text under a heading at `y`. It is not translated.
void DrawSectionText(Gui& gui, float y, std::string_view text);

/// A heading, a rule `underline` long and a text between the frames. The text is not translated.
void DrawSection(Gui& gui, float y, std::string_view heading, float underline, std::string_view text);

/// The two sections that describe a part, with their headings.
void DrawTextPanel(Gui& gui, std::string_view description, std::string_view technical, Words words = Words::Translated);
inline constexpr float DescriptionTop = 0.11f, TechnicalTop = 0.31f;   ///< shares of the screen's height
inline constexpr float DescriptionRule = 0.2f, TechnicalRule = 0.28f;  ///< shares of the screen's width

std::string TranslateLines(std::string_view text);

/// `BuyRows::x` for a buy block in the left frame, whose labels start `x` from the screen's edge.
inline float LeftRowsX(float x = 0.032f) { return AtLeft(x, 0, 0, 0).x / ScreenSize().x; }

}  // namespace kestrune::Shop
