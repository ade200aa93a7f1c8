/*
 * Sets tagged text as glyphs with pen positions and works out the size of the block. `Spell` turns
 * the parsed runs into letters, `FillLine` cuts off one line at a time and gives its letters their
 * x, and `MeasureLine` finds the room that the line needs. `LayOutText` then moves each line to
 * its place. The lines are spans into one vector of letters, so that vector must not grow or go
 * away while they are in use. The fitting variant repeats the whole pass at smaller sizes.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/base/Strings.h"
#include "platform/text/RichText.h"

namespace kestrune {
namespace {

constexpr std::size_t LongestText = 16384;  ///< bytes
constexpr float TabStop = 2;                ///< ems

struct Letter {
    char32_t code;
    PlacedGlyph placed;  ///< the pen's y is its offset from the baseline until the line is placed
    float advance;

    bool IsBlank() const { return code <= U' '; }
};

std::vector<Letter> Spell(std::string_view text, const TextFormat& format) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (TextRun run : ParseRichText(text, format)) {
        const Font& font = Font::Of(format.face, run.bold, run.italic);
        while (!run.text.empty()) {
            const char32_t code = TakeCharacter(run.text);
            const Font::Glyph glyph = font.GlyphOf(code);
            // Tracking is in ems and is not narrowed by `widthScale`: an advance of 0.5 at scale
            // 0.8 with tracking 0.1 and size 20 gives (0.4 + 0.1) * 20 = 10 pixels. Control
            // characters take no room here; a tab gets its width in `FillLine`.
            const float advance = code < U' ' ? 0 : (glyph.advance * format.widthScale + format.tracking) * run.size;
            letters.push_back({code, {&font, glyph.index, {0, -run.rise}, run.size, run.color}, advance});
        }
    }
    return letters;
}

/// Sets the letters side by side until a line feed or `limit`, and returns how many belong to the line.
std::size_t FillLine(std::span<Letter> letters, float limit, float tabStop) {
    float pen = 0;
    // Counts the letters up to and including the last blank, so a break leaves that blank at the
    // end of the old line.
    std::size_t lastWord = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Letter& letter = letters[i];
        letter.placed.pen.x = pen;
        if (letter.code == U'\n') return i + 1;
        // Reaches the next multiple of `tabStop`: with stops every 32 pixels, a pen at 40 moves 24
        // to 64. A pen already on a stop moves a full one.
        if (letter.code == U'\t') letter.advance = tabStop - std::fmod(pen, tabStop);
        pen += letter.advance;
        // A blank may hang over the limit without causing a break. A word wider than the line is
        // cut before the letter that crosses the limit. The first letter is accepted at any width,
        // so each call takes at least one and `BreakLines` comes to an end.
        if (letter.IsBlank()) {
            lastWord = i + 1;
        } else if (pen > limit && i > 0) {
            return lastWord > 0 ? lastWord : i;
        }
    }
    return letters.size();
}

struct Line {
    std::span<Letter> letters;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

Line MeasureLine(std::span<Letter> letters, bool wrapped) {
    Line line{letters};
    for (const Letter& letter : letters) {
        const PlacedGlyph& placed = letter.placed;
        // The pen's y is still minus the rise here, so subtracting it makes room for raised
        // letters.
        line.ascent = std::max(line.ascent, placed.font->Ascent() * placed.size - placed.pen.y);
        line.descent = std::max(line.descent, placed.font->Descent() * placed.size);
        // On a wrapped line the blanks at its end do not count, or they would push centred and
        // right-aligned text to the left.
        if (!wrapped || !letter.IsBlank()) line.width = placed.pen.x + letter.advance;
    }
    return line;
}

std::vector<Line> BreakLines(std::span<Letter> letters, const TextFormat& format, float wrapWidth) {
    const float limit = format.wrap && wrapWidth > 0 ? wrapWidth : INFINITY;
    std::vector<Line> lines;
    while (!letters.empty()) {
        const auto taken = letters.first(FillLine(letters, limit, TabStop * std::max(format.size, 1.0f)));
        letters = letters.subspan(taken.size());
        const bool endsInLineFeed = taken.back().code == U'\n';
        lines.push_back(MeasureLine(taken, !letters.empty() && !endsInLineFeed));
        // A line feed at the very end opens one more, empty line, which borrows its height from
        // the line before.
        if (letters.empty() && endsInLineFeed) lines.push_back({{}, 0, lines.back().ascent, lines.back().descent});
    }
    return lines;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, float wrapWidth) {
    std::vector<Letter> letters = Spell(text.substr(0, LongestText), format);
    const std::vector<Line> lines = BreakLines(letters, format, wrapWidth);

    TextLayout layout{.widthScale = format.widthScale};
    // The widest line must be known before any line is placed, since alignment shares out the
    // difference: a centred line of 60 in a block of 100 starts at 20.
    for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);
    for (const Line& line : lines) {
        const Vec2 start{(layout.size.x - line.width) * SharesOf(format.anchor).x, layout.size.y + line.ascent};
        for (Letter& letter : line.letters) {
            letter.placed.pen += start;
            if (!letter.IsBlank()) layout.glyphs.push_back(letter.placed);
        }
        layout.size.y = start.y + line.descent;
    }
    return layout;
}

TextLayout LayOutTextToFit(std::string_view text, TextFormat format, Vec2 room) {
    constexpr float Step = 0.92f;
    // Wrapped text ends at about 31% of its first size after this many steps, and is returned even
    // if it is still too large.
    constexpr int MostSteps = 14;
    constexpr float LineGap = 0.25f;  ///< ems of a block's height that hold no ink

    TextLayout layout = LayOutText(text, format, room.x);
    for (int step = 0; step < MostSteps; ++step) {
        // An empty layout has no height, so the second quotient is negative for a room with height
        // and the loop ends. The negated comparison also stops on NaN.
        const float share = std::min(room.x / layout.size.x, room.y / (layout.size.y - LineGap * format.size));
        if (!(share < 1) || share <= 0) break;
        // Wrapped text breaks anew at each size, so its size can only be approached.
        format.size *= format.wrap ? Step : share * 0.99f;
        layout = LayOutText(text, format, room.x);
    }
    return layout;
}

Vec2 AnchorBlock(Vec2 blockSize, const Rect& box, Anchor anchor) {
    return Vec2{box.x, box.y} + (Vec2{box.width, box.height} - blockSize) * SharesOf(anchor);
}

}  // namespace kestrune
