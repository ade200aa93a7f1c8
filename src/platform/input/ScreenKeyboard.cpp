/*
 * Keeps the keyboard that was opened last, which takes typed text and keys while it is active.
 * Opening another closes one that is still active, and whoever holds that one sees that it lost
 * the focus.
 */
#include "platform/input/ScreenKeyboard.h"

#include "platform/base/Strings.h"

namespace kestrune {
namespace {

constexpr size_t LongestText = 1000;  ///< bytes

std::shared_ptr<ScreenKeyboard> latest;

bool HasKeyFor(const KeyboardOptions& options, char c) {
    const bool digit = c >= '0' && c <= '9';
    if (c == '\n') return options.multiLine;
    if (options.layout == KeyboardOptions::Layout::NumberPad) return digit;
    // Bytes from 0x80 up pass, so UTF-8 characters of several bytes come through whole.
    return static_cast<unsigned char>(c) >= ' ' && c != '\x7F';
}

}  // namespace

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(std::string text, KeyboardOptions options) {
    if (latest) latest->Close(Status::LostFocus);
    latest = std::make_shared<ScreenKeyboard>();
    latest->text = latest->startingText_ = std::move(text);
    latest->options_ = options;
    return latest;
}

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Current() { return latest && latest->Active() ? latest : nullptr; }

void ScreenKeyboard::Close(Status how) {
    // The first closing counts; a later one changes neither the status nor the text.
    if (!Active()) return;
    status_ = how;
    if (Cancelled()) text = startingText_;
}

void ScreenKeyboard::Type(std::string_view typed) {
    // A piece that is too long is refused whole, because cutting it could split a character.
    if (text.size() + typed.size() > LongestText) return;
    std::ranges::copy_if(typed, std::back_inserter(text), [&](char c) { return HasKeyFor(options_, c); });
}

void ScreenKeyboard::Press(Key key) {
    if (key == Key::Enter) Close(Status::Done);
    if (key == Key::Escape) Close(Status::Cancelled);
    if (key == Key::Backspace && !text.empty()) text = FirstCharacters(text, CharacterCount(text) - 1);
}

}  // namespace kestrune
