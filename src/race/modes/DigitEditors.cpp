/*
 * Shows a number as four digits on a plate, each of them a button, and works out the value that a
 * press leaves. `DrawDigits` reports the pressed digit and `StepDigit` applies it, counting in
 * whole units of the last decimal so that each digit can be changed by itself. Some functions only
 * return the new value; the editors with a caption also store it in `Memory`, from where the next
 * drawing reads it.
 */
#include "race/modes/DigitEditors.h"

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "race/modes/RacePanel.h"

namespace kestrune {
namespace {

constexpr std::array PlaceValues{1000, 100, 10, 1};
constexpr int DialInDecimals = 2;
constexpr int DelayBoxDecimals = 3;

// Two decimals pick 100 and three pick 1000; `decimals` must be from 0 to 3.
float UnitsPerSecond(int decimals) { return static_cast<float>(PlaceValues[PlaceValues.size() - 1 - decimals]); }

/// The four digits as one number.
int UnitsOf(float value, int decimals) { return std::clamp(RoundToInt(value * UnitsPerSecond(decimals)), 0, 9999); }

/// It reaches above and below the plate, to be easy to hit.
Rect DigitArea(const Rect& plate, int digit) {
    // For a plate 36 high the area begins 7 above it and is 48 high, so it ends 5 below.
    return {plate.x + plate.width / 4 * digit, plate.y - plate.height * 7 / 36, plate.width / 4, plate.height * 4 / 3};
}

float DrawValue(Gui& gui, const Rect& plate, std::string_view plateStyle, float value, int decimals) {
    const auto pressed = DrawDigits(gui, plate, plateStyle, Format(UnitsOf(value, decimals), "0000"));
    // Without a press the value goes back untouched, not rounded or clamped to what is shown.
    return pressed ? StepDigit(value, decimals, *pressed) : value;
}

}  // namespace

Rect DigitPlate(float plateY) { return AtPanel(0.022f, plateY, 0.18f, 0.09f); }

std::optional<int> DrawDigits(Gui& gui, const Rect& plate, std::string_view plateStyle, std::string_view digits) {
    gui.Label(plate, plateStyle);
    std::optional<int> pressed;
    for (int i = 0; i < std::ssize(digits); ++i) {
        // The loop goes on after a press so that the remaining digits are still drawn.
        if (gui.Button(DigitArea(plate, i), "DelayBoxNumber", digits.substr(i, 1))) pressed = i;
    }
    return pressed;
}

void DrawFixedDigits(Gui& gui, const Rect& plate, std::string_view plateStyle, std::string_view digits) {
    gui.Label(plate, plateStyle);
    for (int i = 0; i < std::ssize(digits); ++i) gui.Label(DigitArea(plate, i), "DelayBoxNumber", digits.substr(i, 1));
}

float DrawDialInDigits(Gui& gui, const Rect& plate) {
    return DrawValue(gui, plate, "DialIn", Memory::DialIn, DialInDecimals);
}

float DrawDelayBoxDigits(Gui& gui, const Rect& plate) {
    return DrawValue(gui, plate, "DelayBox", Memory::DelayBox, DelayBoxDecimals);
}

void DrawDialInCustom(Gui& gui, float plateY, float captionY) {
    DrawPanelNote(gui, captionY, DialInCaption);
    Memory::DialIn = DrawDialInDigits(gui, DigitPlate(plateY));
}

void DrawDialInAsWritten(Gui& gui, float plateY) {
    DrawPanelNoteAsWritten(gui, 0.39f, DialInCaption);
    Memory::DialIn = DrawDialInDigits(gui, DigitPlate(plateY));
}

void DrawDelayBoxCustom(Gui& gui, float plateY, float captionY) {
    DrawPanelNote(gui, captionY, "... Delay Box ...");
    Memory::DelayBox = DrawDelayBoxDigits(gui, DigitPlate(plateY));
}

void DrawPageArrows(Gui& gui, int& page, float y) {
    const bool left = gui.Button(AtPanel(0.004f, y, 0.03f, 0.089f), "LeftArrow");
    // The right arrow is asked first, since a true `left` before the `||` would skip its call and
    // leave it undrawn. With two pages, both arrows do the same.
    if (gui.Button(AtPanel(0.19f, y, 0.03f, 0.089f), "RightArrow") || left) page = page == 1 ? 2 : 1;
}

void DrawDialEditors(Gui& gui, int& page, int dialInPage, float lonePlateY) {
    if (!HasDelayBox()) return DrawDialInCustom(gui, lonePlateY);
    DrawPageArrows(gui, page);
    if (page == dialInPage) return DrawDialInCustom(gui, PagedPlateY);
    DrawDelayBoxCustom(gui, PagedPlateY);
}

bool HasDelayBox() { return Build::Electronics.Read(Memory::VehicleID) >= 2; }

// Adds one step at the digit's place. With two decimals, 10.50 is 1050 units, and a press on digit
// 1 adds 100 to give 11.50. A shown 9 takes nine steps back to 0, so its neighbour stays as it is.
// A first digit above 1 goes down by one for each press. A `digit` outside 0 to 3 makes `at`
// throw.
float StepDigit(float value, int decimals, int digit) {
    const int units = UnitsOf(value, decimals);
    const int place = PlaceValues.at(digit);
    const int shown = units / place % 10;
    const int step = digit == 0 ? (shown == 0 ? 1 : -1) : (shown == 9 ? -9 : 1);
    return static_cast<float>(units + step * place) / UnitsPerSecond(decimals);
}

}  // namespace kestrune
