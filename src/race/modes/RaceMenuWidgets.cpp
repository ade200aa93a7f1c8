// What the race hub offers the screens above it: touch scrolling, the warning line and rows of digits.
#include <limits>

#include "core/Memory.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"

namespace kestrune {
namespace {

// One warning is shared by all panels; a new one replaces the text and restarts the time.
std::string warningText;
float flashTimer = 0;  ///< seconds left

// The impulse shrinks by a factor of 1.05 per event, so a list glides about 21 times the first
// step in all: 10 pixels become roughly 210.
void Glide(Vec2& position, float& impulse) {
    position.y += impulse;
    impulse /= 1.05f;
}

}  // namespace

void RaceMenu::HandleTouchScreen() {
    if (Input::Touches().empty() || Input::Touches().front().phase != Touch::Phase::Moved) return;
    const Touch& touch = Input::Touches().front();
    const auto width = static_cast<float>(Screen::Width());
    // Scaled by the screen's width, so a move of 30 pixels gives 6 on a width of 1200 and 12 on
    // 2400.
    const float impulse = touch.delta.y * (width / 1200) / 5;
    // The left quarter belongs to the grudge host panel; on other sub-screens a drag there scrolls
    // nothing.
    if (touch.position.x >= width / 4) {
        TouchScroll = impulse;
    } else if (Memory::GameSubScreen == "Battle") {
        TouchScrollHost = impulse;
    }
}

void RaceMenu::GlideScrolling() {
    Glide(scrollPosition, TouchScroll);
    Glide(scrollPositionHost, TouchScrollHost);
}

void RaceMenu::FlashWarningText(std::string text) {
    warningText = std::move(text);
    flashTimer = 1.5f;
}

bool RaceMenu::IsFlashingText(Gui& gui) {
    if (flashTimer <= 0) return false;
    // Of the 1.5 seconds the first and last thirds are red and the middle one is plain, which
    // makes a single blink.
    const bool plain = flashTimer > 0.5f && flashTimer < 1;
    gui.Label(StartButtonArea(), plain ? "BodyTextCenter" : "BodyTextCenterRed", warningText);
    return true;
}

void RaceMenu::HandleFlashingText() {
    if (flashTimer > 0) flashTimer -= Time::Delta();
}

void RaceMenu::ResetFlashingText() { flashTimer = 0; }

void RaceMenu::IncrementDigit(int& digit) { digit = digit < 9 ? digit + 1 : 0; }

void RaceMenu::IncrementNullableDigit(std::optional<int>& digit) {
    if (!digit) {
        digit = 0;
    } else if (*digit >= 0 && *digit < 9) {
        ++*digit;
    } else {
        // Reached by 9 and by any value outside 0 to 9.
        digit.reset();
    }
}

std::string RaceMenu::PinDigitToString(std::optional<int> digit) { return digit ? std::to_string(*digit) : "-"; }

std::string RaceMenu::PinNumberToString(std::span<const std::optional<int>> pin) {
    std::string text;
    for (const std::optional<int> digit : pin) text += PinDigitToString(digit);
    return text;
}

bool RaceMenu::IsMaxWager(std::span<const int> selector) {
    // An empty selector counts as all nines too, so CalculateWager then returns the multiplier
    // itself.
    return std::ranges::all_of(selector, [](int digit) { return digit == 9; });
}

int RaceMenu::CalculateWager(std::span<const int> selector, int multiplier) {
    // A double lets the product pass the int limit and be checked before the cast. With a
    // multiplier of 10, the digits 2, 5, 0 give 2500, and 9, 9, 9 become 1000 and give 10000. A
    // product of zero or less also ends as 0.
    double number = 0;
    for (const int digit : selector) number = number * 10 + digit;
    const double wager = (IsMaxWager(selector) ? number + 1 : number) * multiplier;
    return wager > 0 && wager <= std::numeric_limits<int>::max() ? static_cast<int>(wager) : 0;
}

}  // namespace kestrune
