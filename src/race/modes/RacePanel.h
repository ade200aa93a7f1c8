#pragma once

#include <string_view>

#include "core/Lane.h"
#include "platform/gui/Gui.h"

// The pieces of the left panel that the race set-up screens and the lobbies share. They draw in the current skin and
// translate their texts. Places are fractions of the screen.
namespace kestrune {

/// `At`, moved right by `Memory::OffsetLeft`.
Rect AtPanel(float x, float y, float width, float height);

/// The same for what stands to the right of the panel, whose right edge stays put.
Rect BesidePanel(float x, float y, float width, float height);
/// The square of a radio button.
Rect OptionAt(float x, float y);

inline Rect PanelArea() { return AtPanel(0.012f, 0.075f, 0.2f, 0.66f); }
/// Where a start button goes, or the warning in its place.
inline Rect StartButtonArea() { return AtPanel(0.022f, 0.63f, 0.18f, 0.075f); }

/// The border and the title of a single-player panel, the title as given: some are shown in every language as they are
/// written, so the caller translates the others. While the player waits for a custom tournament it also says so, and
/// answers false: no race can be set up.
bool DrawPanelFrame(Gui& gui, std::string_view title, float titleX = 0.012f);
/// While the player waits for a custom tournament, says so over the panel and answers true.
bool DrawTournamentWait(Gui& gui);

/// A line of the panel's text, left-aligned or centred; `y` is the top of a box 0.12 high.
void DrawPanelLine(Gui& gui, float y, std::string_view text);
void DrawPanelNote(Gui& gui, float y, std::string_view text, std::string_view style = "BodyTextCenter");
/// The same, untranslated.
void DrawPanelNoteAsWritten(Gui& gui, float y, std::string_view text);
/// A line with a value in green, which begins at `valueX`.
void DrawPanelValue(Gui& gui, float y, std::string_view caption, std::string_view value, float valueX = 0.118f);

/// A setting that steps through its values: its text and a swap icon at `swapY`. True when either is pressed.
bool DrawSwapRow(Gui& gui, const Rect& row, float swapY, std::string_view text);

/// One of several choices. True when it is pressed, which the chosen one cannot be.
bool DrawChoice(Gui& gui, const Rect& rect, std::string_view text, bool chosen);
/// Two choices side by side, of which the chosen one cannot be pressed. `chosen` is 0, 1 or neither; so is the result.
int DrawChoicePair(Gui& gui, float y, std::string_view first, std::string_view second, int chosen);

/// The prompt and the buttons "LEFT" and "RIGHT". Gives the lane that was pressed, or none.
Lane DrawLaneButtons(Gui& gui);
Lane DrawLaneButtonsAlone(Gui& gui);

}  // namespace kestrune
