/*
 * Draws the open keyboard's text along the bottom of the screen and passes its two buttons on to
 * the keyboard.
 */
#include "platform/gui/EntryBar.h"

#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "platform/input/ScreenKeyboard.h"

namespace kestrune {

void DrawEntryBar(Gui& gui) {
    const auto keyboard = ScreenKeyboard::Current();
    if (!keyboard) return;

    const KeyboardOptions& options = keyboard->Options();
    const std::string shown = options.secure ? std::string(CharacterCount(keyboard->text), '*') : keyboard->text;
    const float field = options.multiLine ? 0.2f : 0.08f;
    // A field of 0.08 puts the bar from 0.88 to 1 of the height.
    const Rect bar = At(0, 0.96f - field, 1, field + 0.04f);

    gui.Box(bar, "EntryBar");
    gui.Label(At(0.015f, 0.98f - field, 0.7f, field), "EntryField", shown + "|");
    if (gui.Button(At(0.73f, 0.9f, 0.12f, 0.08f), "EntryCancel", "Cancel")) {
        keyboard->Close(ScreenKeyboard::Status::Cancelled);
    }
    if (gui.Button(At(0.865f, 0.9f, 0.12f, 0.08f), "EntryDone", "Done")) keyboard->Hide();
    // Comes last, because an earlier call would take the presses meant for the buttons.
    gui.BlockInput(bar);
}

}  // namespace kestrune
