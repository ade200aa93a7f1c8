#pragma once

#include <optional>
#include <string_view>

#include "platform/gui/Gui.h"

// The four-digit editors of the race panels. Their callers place them: `plateY` is the top of the digit plate, as a
// fraction of the screen's height.
namespace kestrune {

/// Where the plate lies under the page arrows, and where it lies alone.
inline constexpr float PagedPlateY = 0.495f;
inline constexpr float LonePlateY = 0.48f;

Rect DigitPlate(float plateY);

/// A plate in the style `plateStyle` with a button on each of its four characters. Gives the one that was pressed.
/// Wagers and PINs are drawn with this too.
std::optional<int> DrawDigits(Gui& gui, const Rect& plate, std::string_view plateStyle, std::string_view digits);
void DrawFixedDigits(Gui& gui, const Rect& plate, std::string_view plateStyle, std::string_view digits);

/// They show `Memory::DialIn` and `Memory::DelayBox`, and give the value as a press would leave it.
float DrawDialInDigits(Gui& gui, const Rect& plate);
float DrawDelayBoxDigits(Gui& gui, const Rect& plate);

inline constexpr char DialInCaption[] = "Dial In (predicted race time)";

/// They edit `Memory::DialIn` and `Memory::DelayBox`, under a caption whose box begins at `captionY`.
void DrawDialInCustom(Gui& gui, float plateY, float captionY = 0.39f);
/// The dial-in editor under its caption as written, in every language.
void DrawDialInAsWritten(Gui& gui, float plateY);
void DrawDelayBoxCustom(Gui& gui, float plateY, float captionY = 0.39f);

/// The two arrows that flip `page` between 1 and 2.
void DrawPageArrows(Gui& gui, int& page, float y = 0.405f);

/// On a car with a delay box: the arrows, and the dial-in editor while `page` is `dialInPage`, else the delay box's.
/// On any other car: the dial-in editor alone.
void DrawDialEditors(Gui& gui, int& page, int dialInPage = 1, float lonePlateY = LonePlateY);

bool HasDelayBox();

/// A value shown as four digits of which `decimals` follow the point, after a press on digit 0 to 3. The first digit
/// toggles between 0 and 1; the others wrap without a carry.
float StepDigit(float value, int decimals, int digit);

}  // namespace kestrune
