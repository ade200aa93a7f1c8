#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/input/Input.h"

namespace kestrune {

struct KeyboardOptions {
    enum class Layout { Ascii, NumberPad, NumbersAndPunctuation };

    Layout layout = Layout::Ascii;
    bool multiLine = false;
    bool secure = false;
};

/// One text entry. The screen that opened it polls it; the GUI draws it as the entry bar.
class ScreenKeyboard {
public:
    enum class Status { Visible, Done, Cancelled, LostFocus };

    /// An entry that is still open loses the focus. The new one stays open even if the caller drops it.
    static std::shared_ptr<ScreenKeyboard> Open(std::string text, KeyboardOptions options = {});

    /// The open entry, or null.
    static std::shared_ptr<ScreenKeyboard> Current();

    /// Live: it may be read and written while open and after closing.
    std::string text;

    const KeyboardOptions& Options() const { return options_; }
    Status State() const { return status_; }
    bool Active() const { return status_ == Status::Visible; }

    /// Closed, in whichever way.
    bool Done() const { return !Active(); }
    bool Cancelled() const { return status_ == Status::Cancelled; }

    void Hide() { Close(Status::Done); }

    /// Cancelling brings back the starting text.
    void Close(Status how);

    // For the input system.

    /// Appends the characters that the layout has keys for.
    void Type(std::string_view typed);
    void Press(Key key);

private:
    std::string startingText_;
    KeyboardOptions options_;
    Status status_ = Status::Visible;
};

}  // namespace kestrune
