#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/Gui.h"
#include "platform/input/ScreenKeyboard.h"

namespace kestrune {

/// A body shop page's use of the on-screen keyboard, for words that go on the car.
class TextEntry {
public:
    using Taker = std::function<void(const std::string& text)>;

    /// Whether a finished text is taken once, or on every event until another keyboard is opened or the entry is
    /// dropped, so that the field keeps what the keyboard shows.
    enum class Taking { Once, WhileFinished };
    explicit TextEntry(Taking taking = Taking::Once) : taking_(taking) {}

    /// `take` gets the finished text: at most `limit` characters, or "BANNED" for one with a bad word.
    void Open(std::string text, KeyboardOptions options, size_t limit, Taker take);
    /// Puts `text` into the keyboard, if one is open.
    void Retype(const std::string& text) {
        if (keyboard_) keyboard_->text = text;
    }
    /// Closes the keyboard, and nothing is taken.
    void Drop();

    /// On each GUI event, before the page's own buttons: while the keyboard is up, a tap anywhere drops it.
    void Update(Gui& gui);

private:
    Taking taking_;
    std::shared_ptr<ScreenKeyboard> keyboard_;
    size_t limit_ = 0;
    Taker take_;
};

}  // namespace kestrune
