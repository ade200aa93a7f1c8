#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace kestrune {

/// Reads "#rgb", "#rrggbb", "#rrggbbaa" or an HTML colour name in any case.
std::optional<Color> TryParseColor(std::string_view text);

/// The same, but anything else (such as "none") is opaque white.
Color ParseColor(std::string_view text);

/// A stretch of text between two tags.
struct TextRun {
    std::string_view text;  ///< points into the parsed text
    float size = 0;         ///< pixels to the em
    float rise = 0;         ///< pixels above the baseline
    Color color;
    bool bold = false;
    bool italic = false;
};

/// Splits a text at its tags. Tags nest; one that is left open lasts to the end, and a stray closing one is dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const TextFormat& format);

/// Makes a text show as it stands, whatever tags it holds. For words that other players wrote.
std::string EscapeTags(std::string_view text);

/// `text` in a colour: a name or "#rrggbb[aa]".
std::string Colored(std::string_view color, std::string_view text);

/// The text as a reader sees it.
std::string StripTags(std::string_view text, Markup markup = Markup::Gui);

}  // namespace kestrune
