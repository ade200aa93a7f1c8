/*
 * Runs one on-screen keyboard at a time for a page. Opening it stores the length limit and the
 * callback; each GUI event then trims the typed text, checks whether the keyboard has closed and,
 * if the entry was finished, calls back. An empty `keyboard_` means that no entry is under way.
 */
#include "shop/paint/TextEntry.h"

#include "accounts/BadWord.h"
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "shop/ShopPage.h"

namespace kestrune {

void TextEntry::Open(std::string text, KeyboardOptions options, size_t limit, Taker take) {
    keyboard_ = ScreenKeyboard::Open(std::move(text), options);
    limit_ = limit;
    take_ = std::move(take);
}

void TextEntry::Drop() {
    if (keyboard_) std::exchange(keyboard_, nullptr)->Hide();
}

void TextEntry::Update(Gui& gui) {
    int depth = BodyLook.depth;
    Memory::ProcessKeyboardWorkaroundForAndroid(keyboard_, depth, BodyLook.depth);
    gui.SetDepth(depth);
    if (!keyboard_) return;

    keyboard_->text = FirstCharacters(keyboard_->text, limit_);
    if (keyboard_->Active()) return;
    // Only a finished entry counts: not a cancelled one, nor one that another keyboard took the focus from.
    const bool finished = keyboard_->State() == ScreenKeyboard::Status::Done;
    // `WhileFinished` keeps a finished keyboard, so the callback runs again at the next event. In
    // the other cases the pointer is emptied before the callback runs.
    const auto closed = !finished || taking_ == Taking::Once ? std::exchange(keyboard_, nullptr) : keyboard_;
    if (!finished) return;
    const bool numeric = closed->Options().layout == KeyboardOptions::Layout::NumberPad;
    take_(!numeric && BadWord::HasBadWord(closed->text) ? "BANNED" : closed->text);
}

}  // namespace kestrune
