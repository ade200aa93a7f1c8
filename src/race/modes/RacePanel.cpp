/*
 * Draws the panel pieces straight to the Gui and reports presses through return values. The
 * functions keep no state between calls: the caller passes the current choice in and stores what
 * comes back. Panel positions pass through AtPanel, so a change of Memory::OffsetLeft shifts the
 * border, texts and buttons together.
 */
#include "race/modes/RacePanel.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {

Rect AtPanel(float x, float y, float width, float height) {
    return At(x, y, width, height).Moved(Memory::OffsetLeft, 0);
}

Rect BesidePanel(float x, float y, float width, float height) {
    Rect rect = AtPanel(x, y, width, height);
    rect.width -= static_cast<float>(Memory::OffsetLeft);
    return rect;
}

// The width is copied from the height after At has scaled it, because equal fractions of a wide
// screen's width and height would not give a square.
Rect OptionAt(float x, float y) {
    Rect rect = At(x, y, 0, 0.04f);
    rect.width = rect.height;
    return rect;
}

// The frame is drawn before the wait is checked, so a waiting player sees the warning inside the
// usual border and title.
bool DrawPanelFrame(Gui& gui, std::string_view title, float titleX) {
    gui.Label(PanelArea(), "Border");
    gui.Label(AtPanel(titleX, 0.09f, 0.2f, 0.12f), "TitleText", title);
    return !DrawTournamentWait(gui);
}

bool DrawTournamentWait(Gui& gui) {
    if (!RaceCustomWarzone::IsWaitingForTournamentStart()) return false;
    gui.Label(PanelArea(), "BodyTextCenterRed", Tr("Leave Custom\nTournament To\nRace"));
    return true;
}

void DrawPanelLine(Gui& gui, float y, std::string_view text) {
    gui.Label(AtPanel(0.024f, y, 0.69f, 0.12f), "BodyText", Tr(text));
}

void DrawPanelNote(Gui& gui, float y, std::string_view text, std::string_view style) {
    gui.Label(AtPanel(0.012f, y, 0.2f, 0.12f), style, Tr(text));
}

void DrawPanelNoteAsWritten(Gui& gui, float y, std::string_view text) {
    gui.Label(AtPanel(0.012f, y, 0.2f, 0.12f), "BodyTextCenter", text);
}

void DrawPanelValue(Gui& gui, float y, std::string_view caption, std::string_view value, float valueX) {
    DrawPanelLine(gui, y, caption);
    gui.Label(AtPanel(valueX, y, 0.69f, 0.12f), "BodyTextGreen", Tr(value));
}

bool DrawSwapRow(Gui& gui, const Rect& row, float swapY, std::string_view text) {
    Rect icon = AtPanel(0.175f, swapY, 0.03f, 0);
    icon.height = icon.width * 2 / 3;
    // The row's press is stored first, so that || cannot skip drawing either button.
    const bool rowPressed = gui.Button(row, "BodyText", Tr(text));
    return gui.Button(icon, "Swap") || rowPressed;
}

// The chosen entry is drawn as a label, and the short circuit then leaves out its button.
bool DrawChoice(Gui& gui, const Rect& rect, std::string_view text, bool chosen) {
    if (chosen) gui.Label(rect, "GrudgeSelected", Tr(text));
    return !chosen && gui.Button(rect, "Grudge", Tr(text));
}

int DrawChoicePair(Gui& gui, float y, std::string_view first, std::string_view second, int chosen) {
    const std::pair<Rect, std::string_view> choices[] = {{AtPanel(0.016f, y, 0.1f, 0.05f), first},
                                                         {AtPanel(0.111f, y, 0.095f, 0.05f), second}};
    int result = chosen;
    for (int index = 0; const auto& [rect, text] : choices) {
        // Compares with `chosen`, not `result`, so both entries are drawn from the same state. If
        // 0 is chosen and the second is pressed, this returns 1, and the highlight moves on the
        // next call that is given 1.
        if (DrawChoice(gui, rect, text, index == chosen)) result = index;
        ++index;
    }
    return result;
}

Lane DrawLaneButtons(Gui& gui) {
    DrawPanelNote(gui, 0.555f, "to begin: Select lane");
    return DrawLaneButtonsAlone(gui);
}

Lane DrawLaneButtonsAlone(Gui& gui) {
    // Both buttons are drawn before either result is tested, so a press on the left does not drop
    // the right one from that pass.
    const bool left = gui.Button(AtPanel(0.022f, 0.645f, 0.085f, 0.075f), "Button", Tr("LEFT"));
    const bool right = gui.Button(AtPanel(0.117f, 0.645f, 0.085f, 0.075f), "Button", Tr("RIGHT"));
    if (left) return Lane::Left;
    return right ? Lane::Right : Lane::None;
}

}  // namespace kestrune
