#pragma once

#include "platform/gui/Gui.h"
#include "race/modes/DigitEditors.h"

// The dial-in and delay-box editors as the tournament pages arrange them. The single ones are in DigitEditors.h.
namespace kestrune {

/// The index class's dial, which cannot be edited. It sets `Memory::DialIn`.
void DrawDialInIndex(Gui& gui);

/// The dial-in's editor, or on the index class's pages its fixed dial.
void DrawDialInBox(Gui& gui, float plateY);

/// The delay box's editor, or the note that the car has none.
void DrawDelayBox(Gui& gui);

/// The dial-in, and on a car with a delay box two arrows that lead to its editor. The index class's pages show their
/// fixed dial. `dialInPlateY` places the editable dial-in's plate under the arrows: the round pages and the custom
/// tournament's lobby leave it where it stands alone, the qualifying pages lower it to the delay box's.
void DrawDelayAndDialInBoxes(Gui& gui, float dialInPlateY = LonePlateY);

}  // namespace kestrune
